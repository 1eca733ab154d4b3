// The tutorial's part of ProgressionPopups.

#include "arcade_menus/progression/progression_popups.h"

namespace korvalen::arcade {

void ProgressionPopups::OpenTutorialPanel01() {}
void ProgressionPopups::OpenTutorialPanel02() {}
void ProgressionPopups::OpenTutorialPanel03() {}
void ProgressionPopups::CloseTutorialPanel01() {}
void ProgressionPopups::CloseTutorialPanel02() {}
void ProgressionPopups::CloseTutorialPanel03() {}
void ProgressionPopups::BuildTutorialPanels(SceneObject& /*canvas*/) {}

}  // namespace korvalen::arcade
