/*
 * Gives the level, season-pass and king-name calls empty bodies: each returns at once, ignores its
 * arguments and changes no state. BuildProgressionPopups creates no widgets and sets no handles,
 * so the order of these calls does not matter.
 */
#include "arcade_menus/progression/progression_popups.h"

namespace korvalen::arcade {

void ProgressionPopups::SetRankText(int /*playerLevel*/) {}
void ProgressionPopups::SetRankFiller(float /*fill*/, float /*total*/) {}
void ProgressionPopups::OpenLevelUpPanel(int /*level*/) {}
void ProgressionPopups::OnCloseLevelUp() {}
void ProgressionPopups::OpenSeasonPassCanvas() {}
void ProgressionPopups::OpenSeasonPassNoCarCanvas() {}
void ProgressionPopups::OnSeasonPassCollectButtonPressed() {}
void ProgressionPopups::OnSeasonPassNoCarOKButtonPressed() {}
void ProgressionPopups::OnHatChange() {}
void ProgressionPopups::OnBallChange() {}
void ProgressionPopups::OnArenaChange() {}
void ProgressionPopups::ChangeKingName(const std::string& /*s*/) {}
void ProgressionPopups::BuildProgressionPopups(SceneObject& /*canvas*/) {}

}  // namespace korvalen::arcade
