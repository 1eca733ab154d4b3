#pragma once

#include <string>
#include <vector>

#include "arcade/hooks.h"
#include "arcade_menus/match/match_screens.h"
#include "arcade_menus/popups/progression_popups.h"
#include "arcade_menus/store/skins_menu.h"
#include "arcade_menus/tutorial/tutorial_panels.h"
#include "engine/scene/singleton.h"

namespace korvalen::arcade {

// The arcade mode's one interface: every canvas, panel and button of it, the operations that the match and the
// managers call, and the handlers of its controls. Its parts each keep the screens of one topic; this one keeps the
// loader, the main menu, the pre-game countdown, the settings and the debug panel. It provides the MatchMenus.
class MenuManager final : public Singleton<MenuManager>,
                          public IManager,
                          public MatchMenus,
                          public MatchScreens,
                          public SkinsMenu,
                          public ProgressionPopups,
                          public TutorialPanels {
public:
    // Sets the menus up for the menu state, at the start and on every return from a match.
    void Init() override;
    void SetButtons();
    static void OnClickButtonAnimation(ui::Button& button, float defaultScale);

    void OpenLoader();
    void CloseLoader();
    void OpenMainMenu();
    void CloseMainMenu();
    void OpenPreGameCanvas();
    void Banner();
    // The banner would lie over the pitch, so none is shown from a match's countdown to its end.
    void HideBannerForPlay();

    void OnPlayButtonPressed();
    void OnTournamentPlayButtonPressed();

    void SetVibrateButtonImage(bool on);
    void OnVibratebuttonPressed();
    void SetDashSettings();
    void OnDashButtonPressed();
    void SetCameraSettings();
    void OnCameraSettingsButtonPressed();

    void OnMultiplayerButtonPressed();
    void CloseComingSoonPanel();

    void OnQDVButtonPressed();
    void OpenQDVSettings() {}
    void ChangeOpponentsCount(const std::string& value);
    void ChangeAggressiveAICount(const std::string& value);
    void ChangeDefaultAICount(const std::string& value);
    void ChangeAggresive2Count(const std::string& value);
    void ChangeCenterCount(const std::string& value);

    void OnColorChange();
    void ChangeInputFieldColor();
    void OpenURL(const std::string& url);

    // The close family
    void ClosePlayerDiesInstantCanvas();
    void ClosePreGameCanvas();
    void CloseEndGameCanvas();
    void CloseInGameCanvas();
    void CloseQDVSettings();
    void CloseDailyBonusPanel();
    void CloseLevelUpPanel();
    void CloseReviveCanvas();
    void CloseTournamentRewardPopUp();
    void CloseRateUsPanel();
    void CloseDisqualifyPanel();
    void CloseSeasonPassCanvas();
    void CloseSeasonPassNoCarCanvas();
    void CloseTournamentCanvas();

    // What the match asks of the menus.
    void ShowMainMenu(bool isFirstTime) override;
    void PressPlay() override { OnPlayButtonPressed(); }
    void OpenCanvas(Canvas canvas) override;
    void CloseCanvas(Canvas canvas) override;
    void SetTeamColors(const Color& home, const Color& away) override;
    void SetCountDown(int seconds) override { MatchScreens::SetCountDown(seconds); }
    void SetGameTimer(int seconds) override { MatchScreens::SetGameTimer(seconds); }
    void SetScoreBoard(int home, int away) override;
    void ShowGoalPanel(const Color& color) override { MatchScreens::ShowGoalPanel(color); }
    void SetRageFill(float fraction) override;
    void RageAnimationPlay() override { MatchScreens::RageAnimationPlay(); }
    void RageAnimationStop() override { MatchScreens::RageAnimationStop(); }
    void SetEndGameHeader(const std::string& name, RocketCar& car) override {
        MatchScreens::SetEndGameHeader(name, car);
    }
    void SetCrownCount(int crowns) override { MatchScreens::SetCrownCount(crowns); }
    void SetJoinedDisplayCount(int count) override { MatchScreens::SetJoinedDisplayCount(count); }
    void ShowExperience(int gained, const Vec3& carPosition) override {
        MatchScreens::ShowExperience(gained, carPosition);
    }
    void OpenNotificationPanel(const std::string& icon) override { SkinsMenu::OpenNotificationPanel(icon); }

    Handle<ui::CanvasGroup> menuCanvas, loaderCanvas, preGameCanvas;
    Handle<SceneObject> loader, tipObject, lightBulp;
    Handle<ui::Text> displayField;  // on a plate in the home colour
    Handle<SceneObject> seasonPanel;
    Handle<ui::Text> killCountText, totalWinCountText;
    Handle<ui::Image> vibrateButtonImage;
    Handle<ui::Text> dashSettingsText, cameraSettingsText;
    Handle<SceneObject> comingSoonPanel, settingsPanel;
    std::vector<Handle<ui::Button>> buttons;
    Handle<SceneObject> qdvSettingsPanel;
    Handle<ui::InputField> qdvOpponentInput, qdvAggressiveInput, qdvDefaultInput, qdvAggresive2Input, qdvjCenterInput;
    bool isQDVSettingsOpen = false;
    bool playButtonIsPremium = false;

private:
    void Awake() override;
    void BuildLayout();
    void BuildLoader(SceneObject& canvas);
    void BuildMainMenu(SceneObject& canvas);
    void BuildCarSelector(SceneObject& menu);
    void BuildPreGame(SceneObject& canvas);
    void BuildSettings(SceneObject& canvas);
    void BuildDebugPanel(SceneObject& canvas);

    int _shownHome = 0, _shownAway = 0;
};

// The menus, for their parts and the managers.
inline MenuManager& Menu() {
    return *MenuManager::Instance();
}

}  // namespace korvalen::arcade
