/*
 * Answers the presses on the home panel and shows the party's cars. Choices and cars go through
 * OrvoSettingsManager, screen changes through the menu, and the party stands come from the menu's
 * stage.
 */
#include "frontend/menu/home/home_panel.h"

#include "client/gui/developer/gui_view_menu.h"
#include "client/gui/general/gui_view_loading.h"
#include "client/match/shown_name.h"
#include "engine/ui/widgets/text.h"
#include "frontend/match_settings/menu_turntable.h"
#include "frontend/match_settings/orvo_settings_manager.h"
#include "frontend/matchmaking/screens/gui_view_friendly_match.h"
#include "frontend/menu/home/menu_stage.h"
#include "frontend/menu/orvo_menu_manager.h"

namespace korvalen {

// The setting is stored before the caption is refreshed, because SetModesButtonText reads it back
// from the settings manager.
void HomePanel::OnModesButtonPressed(int playerCount) {
    OrvoSettingsManager::Instance()->SetTeamCount(playerCount);
    SetModesButtonText();
    _gameModes_Panel->SetActive(false);
}

void HomePanel::SetModesButtonText() {
    _gameModes_Button_Text->SetText(OrvoSettingsManager::Instance()->GetModesDisplayString());
}

void HomePanel::OnFriendlyMatchButtonPressed() {
    // Set on the target view before the switch, so that it is in place when the loading view hands
    // over to it.
    _menu.Owner().Find<GUIViewFriendlyMatch>()->IsCreator = true;
    _menu.Switch<GUIViewLoading>()->FinishWith<GUIViewFriendlyMatch>();
}

void HomePanel::OnOldMenuDebugButtonPressed() {
    _menu.Switch<GUIViewMenu>();
}

void HomePanel::OneHomeButtonPressed() {
    _menu.OneHomeButtonPressed();
}

// An item that the player has not set is passed on as an empty string.
void HomePanel::ShowPartyCar(const std::string& userId, const sim::RuntimePlayer& player) {
    OrvoSettingsManager::Instance()->UpdateRemoteMenuCar({.userID = userId,
                                                          .carID = player.CarID.value_or(""),
                                                          .hatID = player.HatID.value_or(""),
                                                          .stickerID = player.StickerID.value_or(""),
                                                          .displayName = ShownName(player)},
                                                         _menu.Stage().partyTurntables);
}

void HomePanel::RemovePartyCar(const std::string& userId) {
    if (userId.empty()) return;
    const auto& [left, right] = _menu.Stage().partyTurntables;
    // The car goes first, so that the move from right to left works on the stands without it.
    OrvoSettingsManager::Instance()->DespawnMenuCar(userId);
    OrvoSettingsManager::Instance()->MenuCarFromRightToLeft(*right, *left);
}

void HomePanel::RemovePartyCars() {
    // Without a settings manager there are no cars to ask for, but the stands are still set to
    // vacant.
    if (const auto& hub = OrvoSettingsManager::Instance()) hub->DespawnRemoteMenuCars();
    for (const Handle<SceneObject>& stand : _menu.Stage().partyTurntables) stand->Get<MenuTurntable>()->ShowVacancy();
}

}  // namespace korvalen
