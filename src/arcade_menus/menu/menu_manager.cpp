#include "arcade_menus/menu/menu_manager.h"

#include "engine/scene/scene.h"

namespace korvalen::arcade {

void MenuManager::Init() {}
void MenuManager::SetButtons() {}
void MenuManager::OnClickButtonAnimation(ui::Button& /*button*/, float /*defaultScale*/) {}
void MenuManager::OpenLoader() {}
void MenuManager::CloseLoader() {}
void MenuManager::OpenMainMenu() {}
void MenuManager::CloseMainMenu() {}
void MenuManager::OpenPreGameCanvas() {}
void MenuManager::Banner() {}
void MenuManager::OnPlayButtonPressed() {}
void MenuManager::OnTournamentPlayButtonPressed() {}
void MenuManager::SetVibrateButtonImage(bool /*on*/) {}
void MenuManager::OnVibratebuttonPressed() {}
void MenuManager::SetDashSettings() {}
void MenuManager::OnDashButtonPressed() {}
void MenuManager::SetCameraSettings() {}
void MenuManager::OnCameraSettingsButtonPressed() {}
void MenuManager::OnMultiplayerButtonPressed() {}
void MenuManager::CloseComingSoonPanel() {}
void MenuManager::OnQDVButtonPressed() {}
void MenuManager::ChangeOpponentsCount(const std::string& /*value*/) {}
void MenuManager::ChangeAggressiveAICount(const std::string& /*value*/) {}
void MenuManager::ChangeDefaultAICount(const std::string& /*value*/) {}
void MenuManager::ChangeAggresive2Count(const std::string& /*value*/) {}
void MenuManager::ChangeCenterCount(const std::string& /*value*/) {}
void MenuManager::OnColorChange() {}
void MenuManager::ChangeInputFieldColor() {}
void MenuManager::OpenURL(const std::string& /*url*/) {}
void MenuManager::ClosePlayerDiesInstantCanvas() {}
void MenuManager::ClosePreGameCanvas() {}
void MenuManager::CloseEndGameCanvas() {}
void MenuManager::CloseInGameCanvas() {}
void MenuManager::CloseQDVSettings() {}
void MenuManager::CloseDailyBonusPanel() {}
void MenuManager::CloseLevelUpPanel() {}
void MenuManager::CloseReviveCanvas() {}
void MenuManager::CloseTournamentRewardPopUp() {}
void MenuManager::CloseRateUsPanel() {}
void MenuManager::CloseDisqualifyPanel() {}
void MenuManager::CloseSeasonPassCanvas() {}
void MenuManager::CloseSeasonPassNoCarCanvas() {}
void MenuManager::CloseTournamentCanvas() {}
void MenuManager::ShowMainMenu(bool /*isFirstTime*/) {}
void MenuManager::OpenCanvas(Canvas /*canvas*/) {}
void MenuManager::CloseCanvas(Canvas /*canvas*/) {}
void MenuManager::SetTeamColors(const Color& /*home*/, const Color& /*away*/) {}
void MenuManager::SetScoreBoard(int /*home*/, int /*away*/) {}
void MenuManager::SetRageFill(float /*fraction*/) {}
void MenuManager::Awake() {
    Singleton::Awake();
    if (!IsInstance()) return;
    GetScene().Services().Provide<MatchMenus>(*this);
    BuildLayout();
}
void MenuManager::BuildLayout() {}
void MenuManager::BuildLoader(SceneObject& /*canvas*/) {}
void MenuManager::BuildMainMenu(SceneObject& /*canvas*/) {}
void MenuManager::BuildPreGame(SceneObject& /*canvas*/) {}
void MenuManager::BuildSettings(SceneObject& /*canvas*/) {}
void MenuManager::BuildDebugPanel(SceneObject& /*canvas*/) {}

}  // namespace korvalen::arcade
