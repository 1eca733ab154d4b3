/*
 * Fades an image over the match while the text blinks, and fades both out again.
 */
#include "client/gui/match/gui_view_reconnecting.h"

#include "engine/ui/widget_tweens.h"
#include "engine/ui/widgets/image.h"

namespace korvalen {
namespace {

// A round of the blinking has three such parts, so it takes 1.5 seconds.
constexpr float kTextAnimationDuration = 0.5F;

}  // namespace

void GUIViewReconnecting::Show(float duration) {
    _fadeImage->SetAlpha(0);
    tween::Fade(*_fadeImage, 1, duration);
    StartBlinking(kTextAnimationDuration);
}

void GUIViewReconnecting::Hide(float duration) {
    StopBlinking(duration);
    tween::Fade(*_fadeImage, 0, duration);
}

}  // namespace korvalen
