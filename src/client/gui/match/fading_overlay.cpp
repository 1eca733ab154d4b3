/*
 * Blinks a view's text with an endless sequence and leaves the fade image transparent on closing.
 */
#include "client/gui/match/fading_overlay.h"

#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/widget_tweens.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"

namespace korvalen {

void FadingOverlay::StartBlinking(float seconds) {
    GetScene().GetTweens().Kill(*_text);
    // Each round begins with the pause, so the text starts out invisible and first fades in after
    // it.
    _text->SetAlpha(0);
    Sequence& blink = GetScene().GetTweens().NewSequence(*this);
    blink.AppendInterval(seconds).Append(tween::Fade(*_text, 1, seconds)).Append(tween::Fade(*_text, 0, seconds));
    _textSequence = blink.SetLoops(Tween::kEndless);
}

void FadingOverlay::StopBlinking(float fadeSeconds) {
    // The endless sequence has to end first, or it would go on changing the alpha during the last
    // fade.
    if (_textSequence) _textSequence->Kill();
    tween::Fade(*_text, 0, fadeSeconds);
}

void FadingOverlay::OnClose() {
    GetScene().GetTweens().Kill(*_text);
    GetScene().GetTweens().Kill(*_fadeImage);
    _fadeImage->SetAlpha(0);
}

}  // namespace korvalen
