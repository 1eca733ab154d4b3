#include "arcade_menus/match/match_screens.h"

namespace korvalen::arcade {

void MatchScreens::SetCountDown(int /*value*/) {}
void MatchScreens::SetGameTimer(int /*value*/) {}
void MatchScreens::SetCrownCount(int /*value*/) {}
void MatchScreens::SetJoinedDisplayCount(int /*value*/) {}
void MatchScreens::SetGoalCount(int /*value*/) {}
void MatchScreens::ShowGoalPanel(const Color& /*color*/) {}
void MatchScreens::SetScoreBoardColors(const Color& /*home*/, const Color& /*away*/) {}
void MatchScreens::SetScoreBoard(int /*awayGoals*/, int /*homeGoals*/) {}
void MatchScreens::SetHomeGoal(int /*homeGoal*/) {}
void MatchScreens::SetAwayGoal(int /*awayGoal*/) {}
void MatchScreens::OpenInGameCanvas() {}
void MatchScreens::OpenInGameCanvasAfterRevive() {}
void MatchScreens::RageAnimationPlay() {}
void MatchScreens::RageAnimationStop() {}
void MatchScreens::OpenReSpawnCanvas() {}
void MatchScreens::CloseReSpawnCanvas() {}
void MatchScreens::SetEndGameHeader(const std::string& /*setName*/, RocketCar& /*winner*/) {}
void MatchScreens::OpenEndGameCanvas() {}
void MatchScreens::OnNextMatchButtonPressed() {}
void MatchScreens::OnReMatchButtonPressed() {}
void MatchScreens::ChangeEndGameCoinEarnedTexts(int /*coins*/, int /*rewardedMulti*/) {}
void MatchScreens::OpenDoubleCoinInfoPanel(int /*amount*/) {}
void MatchScreens::CloseDoubleCoinInfoPanel() {}
void MatchScreens::OpenReviveCanvas(const std::string& /*sentString*/, int /*rank*/, bool /*noads*/) {}
void MatchScreens::OnReviveButtonPressed() {}
void MatchScreens::OpenPlayerDiesInstantCanvas(const std::string& /*killer*/, const std::string& /*rank*/) {}
void MatchScreens::OpenRateUsPanel() {}
void MatchScreens::OnRateUsButtonPressed() {}
void MatchScreens::OpenDisqualifyPanel() {}
void MatchScreens::BuildMatchScreens(SceneObject& /*canvas*/) {}

}  // namespace korvalen::arcade
