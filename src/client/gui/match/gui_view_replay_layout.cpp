/*
 * Builds the replay's frame with its sign, the skip button and the image for the dips to black.
 */
#include "client/gui/kit/kit.h"
#include "client/gui/match/gui_view_replay.h"

namespace korvalen {

using namespace kit;

void GUIViewReplay::BuildLayout() {
    const Widget frame = Patch(Object(), "replayFrame", theme::kInk, {.radius = 0, .thickness = 16});
    const Widget sign = Panel(frame).At(kTopLeft, {theme::kMargin, -theme::kMargin}).Size(500, 140);
    Icon(sign, "video").At(kLeft, {28, 4}).Size(96);
    _frame = frame;
    // The same word lies beneath the blinking one, so the sign can still be read while the lit
    // text is faded out.
    const Widget unlit = Heading(sign, "", "REPLAY").Inset({130, 0, 24, 10});
    _text = Heading(unlit, "_replayText", "REPLAY", {.size = theme::kHeadingText, .color = theme::kMain});
    _skipReplayButton =
        Button(Object(), "_skipReplayButton", {.caption = "Skip", .icon = "skip", .color = theme::kMain}, [this] {
            OnSkipClicked();
        }).At(kBottomRight, {-64, 64});
    // Added after the frame and the button, so that the black covers them too.
    _fadeImage = Patch(Object(), "_fadeImage", kClear);
}

}  // namespace korvalen
