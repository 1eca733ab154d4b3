#pragma once

#include <string>
#include <vector>

#include "client/gui/framework/widgets_fwd.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/scene_object.h"

namespace korvalen::arcade {

class RocketCar;

// The menu's part that shows a running match and its end: the counters, the goal banner and the score panels, the
// in-game canvas with its rage meter, the respawn countdown, the revive offer, the end-of-match board and canvas, the
// rate-us prompt and the disqualification panel. It is a part of MenuManager.
class MatchScreens {
public:
    int CountDown() const { return countDown; }
    void SetCountDown(int value);
    int GameTimer() const { return gameTimer; }
    void SetGameTimer(int value);
    int KillCount() const { return killCount; }
    void SetKillCount(int value) { killCount = value; }
    int CrownCount() const { return crownCount; }
    void SetCrownCount(int value);
    int JoinedDisplayCount() const { return joinedDisplayCount; }
    void SetJoinedDisplayCount(int value);
    int GoalCount() const { return goalCount; }
    void SetGoalCount(int value);

    void ShowGoalPanel(const Color& color);
    void SetScoreBoardColors(const Color& home, const Color& away);
    void SetScoreBoard(int awayGoals, int homeGoals);
    void SetHomeGoal(int homeGoal);
    void SetAwayGoal(int awayGoal);

    void OpenInGameCanvas();
    void OpenInGameCanvasAfterRevive();
    void RageAnimationPlay();
    void RageAnimationStop();
    // A "+N" over the player's car, which is at this point of the world.
    void ShowExperience(int gained, const Vec3& carPosition);
    void OpenReSpawnCanvas();
    void CloseReSpawnCanvas();

    // The header decides the result and scores it, so it comes before the canvas. It ignores its arguments.
    void SetEndGameHeader(const std::string& setName, RocketCar& winner);
    void OpenEndGameCanvas();
    void OnNextMatchButtonPressed();
    void OnReMatchButtonPressed();
    void OnRewardedReMatchButtonPressed() {}
    void ChangeEndGameCoinEarnedTexts(int coins, int rewardedMulti);
    void OpenDoubleCoinInfoPanel(int amount);
    void CloseDoubleCoinInfoPanel();
    void OnDoubleCoinRewardedButtonPressed() {}

    void OpenReviveCanvas(const std::string& sentString, int rank, bool noads);
    void OnReviveButtonPressed();
    void OnReviveButtonPressedNoAds() { OnReviveButtonPressed(); }
    void OpenPlayerDiesInstantCanvas(const std::string& killer, const std::string& rank);

    void OpenRateUsPanel();
    void OnRateUsButtonPressed();
    void OpenDisqualifyPanel();

    // Builds the screens of this part on the menu's canvas.
    void BuildMatchScreens(SceneObject& canvas);

    // Counters
    int countDown = 0, gameTimer = 0, killCount = 0, crownCount = 0, joinedDisplayCount = 0, goalCount = 0;
    Handle<ui::Text> countDownText, inGameTimerText, crownCountText, coinCountText, joinedText;

    // Goal banner
    Handle<SceneObject> goalPanel;
    Handle<ui::Image> goalerPanelImage;
    Handle<ui::Text> goalerNameText;
    std::vector<Handle<ui::Image>> goalLetterImages;
    Handle<ui::Image> goalLettersOutlineImage;

    // Score panels
    Handle<ui::Image> homeScorePanel, awayScorePanel;
    Handle<ui::Text> homeScoreText, awayScoreText;

    // In-game canvas
    Handle<ui::CanvasGroup> inGameCanvas;
    Handle<SceneObject> timerObject, kingDisplayerObject;
    Handle<ui::Image> rageFiller;
    Handle<SceneObject> rageDisplay;
    Handle<ui::Image> rageInside;
    Color rageOnColor, rageOffColor;

    // Revive and knock-out
    Handle<ui::CanvasGroup> reviveCanvas, playerDiesInstantCanvas;
    Handle<ui::Image> reviveFiller;
    Handle<SceneObject> reviveWatchLaterButton, reviveNoadsButton, playerDiesRewarded, playerDiesNoads;
    Handle<ui::Text> playerDiesInstantHeader, playerDiesInstantRankText;

    // End-of-match board
    Handle<ui::Text> homeNameText, awayNameText, homeScoreBoardText, awayScoreBoardText, endGameHeaderText;
    Handle<ui::Image> homeScorePanelImage, awayScorePanelImage;
    std::vector<Handle<ui::Image>> homePlayersPanel_Images, awayPlayersPanel_Images;
    std::vector<Handle<ui::Text>> homePlayerNames, awayPlayerNames, homeGoalCounts, awayGoalCounts;
    std::vector<Handle<RocketCar>> homeGoalersList, awayGoalersList;
    Handle<SceneObject> endCupIcon, winAnimation, loseAnimation, tieAnimation;

    // End-of-match canvas
    Handle<ui::CanvasGroup> endGameCanvas;
    Handle<ui::Image> endGameBackground;
    Handle<ui::Text> quitText, quitInfoText, endPanelCarPromoText;
    Handle<SceneObject> quitButton, homeButton, nextMatchButton, reMatchButton, reMatchRewardedButton, endGameNoads;

    // Coin texts
    std::vector<Handle<ui::Text>> endGameCoinEarnedTexts, endGameRewardedMultiplierText;
    std::vector<Handle<ui::Image>> rewardedButtonMainImages, rewardedButtonShadowImages;
    std::vector<Color> rewardedButtonColors;

    // Other popups
    Handle<SceneObject> doubleCoinPanel;
    Handle<ui::Text> doubleCoinPanelText;
    Handle<ui::CanvasGroup> rateUsCanvas, disqualifyCanvas;
    Handle<SceneObject> disqualifyNoads;

    // The game's page in a store, from setup/results.json like the online game's; none yet.
    std::string listingPage;

protected:
    ~MatchScreens() = default;

private:
    void BuildInGameCanvas(SceneObject& canvas);
    void BuildGoalPanel(SceneObject& inGame);
    void BuildEndGameCanvas(SceneObject& canvas);
    void BuildEndGameBoard(SceneObject& endGame);
    void BuildPopups(SceneObject& canvas);

    float _doubleCoinRestX = 0;
};

}  // namespace korvalen::arcade
