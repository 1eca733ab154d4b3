#pragma once

#include "client/gui/framework/widgets_fwd.h"
#include "engine/scene/scene_object.h"

namespace korvalen::arcade {

// The menu's part that shows the first match's instructions, one card at a time, with the count of dashes and the skip
// button. TutorialManager leads through them. It is a part of MenuManager.
class TutorialPanels {
public:
    void OpenTutorialPanel01();
    void OpenTutorialPanel02();
    void OpenTutorialPanel03();
    void CloseTutorialPanel01();
    void CloseTutorialPanel02();
    void CloseTutorialPanel03();

    // Builds this part's screens on the menu's canvas.
    void BuildTutorialPanels(SceneObject& canvas);

    Handle<SceneObject> tutorialPanel01, tutorialPanel01A, tutorialPanel02, tutorialPanel03, tutorialPanel04,
        tutorialPanel05, dashCountPanel, skipTutorialButton;
    Handle<ui::Text> dashCountText;

protected:
    ~TutorialPanels() = default;
};

}  // namespace korvalen::arcade
