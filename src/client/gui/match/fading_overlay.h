#pragma once

#include "client/gui/framework/gui_view.h"

namespace korvalen {

class Tween;

// A view that fades the whole screen and has a blinking text.
class FadingOverlay : public GUIView {
protected:
    // Fades the text in and out for ever, after a pause each time. Each of the three takes so many seconds.
    void StartBlinking(float seconds);
    void StopBlinking(float fadeSeconds);

    void OnClose() override;

    Handle<ui::Image> _fadeImage;
    Handle<ui::Text> _text;

private:
    Handle<Tween> _textSequence;
};

}  // namespace korvalen
