// The tournament's part of ProgressionPopups.

#include "arcade_menus/progression/progression_popups.h"

namespace korvalen::arcade {

void ProgressionPopups::OpenTournamentCanvas() {}
void ProgressionPopups::OnTournamentCollectButtonPressed() {}
void ProgressionPopups::OpenTournamentRewardPopUp(int /*rewardedCoin*/) {}
void ProgressionPopups::OnTournamentNoAdsRewardButton() {}
void ProgressionPopups::BuildTournamentScreens(SceneObject& /*canvas*/) {}

}  // namespace korvalen::arcade
