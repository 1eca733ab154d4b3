#pragma once

#include "arcade/hooks.h"
#include "client/gui/framework/widgets_fwd.h"
#include "engine/scene/component.h"

namespace korvalen::arcade {

// The mode without its menus: it goes straight into a match, shows the score, the clock and the dash's charge, and
// offers another match at the end. It provides itself as the MatchMenus.
class QuickPlay final : public Component, public MatchMenus {
public:
    void ShowMainMenu(bool isFirstTime) override;
    void PressPlay() override;
    void OpenCanvas(Canvas canvas) override;
    void CloseCanvas(Canvas canvas) override { SetShown(canvas, false); }

    void SetTeamColors(const Color& home, const Color& away) override;
    void SetCountDown(int seconds) override;
    void SetGameTimer(int seconds) override;
    void SetScoreBoard(int home, int away) override;
    void ShowGoalPanel(const Color& color) override;
    void SetRageFill(float fraction) override;
    void RageAnimationPlay() override;
    void RageAnimationStop() override;
    void SetEndGameHeader(const std::string& name, RocketCar& car) override;
    void SetCrownCount(int crowns) override;

private:
    void Awake() override;
    void BuildPreGame();
    void BuildInGame();
    void BuildEndGame();
    void SetShown(Canvas canvas, bool isShown);

    Handle<SceneObject> _preGame, _inGame, _endGame;
    Handle<ui::Text> _countDown, _timer, _homeGoals, _awayGoals, _goalText, _result, _finalScore, _crowns;
    Handle<ui::Image> _homePlate, _awayPlate, _rageFiller;
};

}  // namespace korvalen::arcade
