#pragma once

#include "client/gui/match/fading_overlay.h"

namespace korvalen {

// Frames a goal replay. Show and Hide each dip to black, for `duration` seconds down and as long up again.
class GUIViewReplay final : public FadingOverlay {
public:
    void Show(float duration);
    void Hide(float duration);
    void ToggleSkipReplay(bool isActive);

private:
    void BuildLayout() override;
    void OnClearContext() override { Close(); }
    void OnSkipClicked();
    void DipToBlack(float duration, bool showsFrameAfter);

    Handle<SceneObject> _frame;
    Handle<ui::Button> _skipReplayButton;
};

}  // namespace korvalen
