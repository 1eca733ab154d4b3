#include "arcade_menus/progression/progression_popups.h"

namespace korvalen::arcade {

void ProgressionPopups::SetRankText(int /*playerLevel*/) {}
void ProgressionPopups::SetRankFiller(float /*fill*/, float /*total*/) {}
void ProgressionPopups::OpenLevelUpPanel(int /*level*/) {}
void ProgressionPopups::OnCloseLevelUp() {}
void ProgressionPopups::OpenTournamentCanvas() {}
void ProgressionPopups::OnTournamentCollectButtonPressed() {}
void ProgressionPopups::OpenTournamentRewardPopUp(int /*rewardedCoin*/) {}
void ProgressionPopups::OnTournamentNoAdsRewardButton() {}
void ProgressionPopups::OpenSeasonPassCanvas() {}
void ProgressionPopups::OpenSeasonPassNoCarCanvas() {}
void ProgressionPopups::OnSeasonPassCollectButtonPressed() {}
void ProgressionPopups::OnSeasonPassNoCarOKButtonPressed() {}
void ProgressionPopups::OnHatChange() {}
void ProgressionPopups::OnBallChange() {}
void ProgressionPopups::OnArenaChange() {}
void ProgressionPopups::OpenTutorialPanel01() {}
void ProgressionPopups::OpenTutorialPanel02() {}
void ProgressionPopups::OpenTutorialPanel03() {}
void ProgressionPopups::CloseTutorialPanel01() {}
void ProgressionPopups::CloseTutorialPanel02() {}
void ProgressionPopups::CloseTutorialPanel03() {}
void ProgressionPopups::ChangeKingName(const std::string& /*s*/) {}
void ProgressionPopups::BuildProgressionPopups(SceneObject& /*canvas*/) {}

}  // namespace korvalen::arcade
