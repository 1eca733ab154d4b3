/*
 * Leads into and out of a goal replay through a dip to black, and switches the frame while the
 * screen is dark so that the change is not seen.
 */
#include "client/gui/match/gui_view_replay.h"

#include "client/input/game_input.h"
#include "client/shell/game.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/widget_tweens.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"

namespace korvalen {

void GUIViewReplay::Show(float duration) {
    _frame->SetActive(false);
    // The button stays hidden until ToggleSkipReplay is called with true.
    ToggleSkipReplay(false);
    DipToBlack(duration, true);
    StartBlinking(duration);
}

void GUIViewReplay::Hide(float duration) {
    StopBlinking(duration);
    DipToBlack(duration, false);
}

void GUIViewReplay::DipToBlack(float duration, bool showsFrameAfter) {
    Tweens& tweens = GetScene().GetTweens();
    tweens.Kill(*_fadeImage);
    // With a duration of 0.5 the frame switches at half a second and the picture is clear again at
    // one.
    tweens.NewSequence(*this)
        .Append(tween::Fade(*_fadeImage, 1, duration))
        .AppendCallback([this, showsFrameAfter] { _frame->SetActive(showsFrameAfter); })
        .Append(tween::Fade(*_fadeImage, 0, duration));
}

void GUIViewReplay::ToggleSkipReplay(bool isActive) {
    _skipReplayButton->Object().SetActive(isActive);
}

void GUIViewReplay::OnSkipClicked() {
    // Hiding the button first keeps a second tap from repeating the request.
    ToggleSkipReplay(false);
    GetGame().Input().RequestSkipReplay();
}

}  // namespace korvalen
