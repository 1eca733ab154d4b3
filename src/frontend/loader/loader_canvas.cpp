/*
 * Drives the loading screen through one named tween, which moves the bar and its percentage
 * together. HoldBar and ResumeBar find that tween by its id, so Open_Loader has to come first.
 * FadeOut ends the canvas's life.
 */
#include "frontend/loader/loader_canvas.h"

#include "base/number_format.h"
#include "client/gui/general/button_demo_master.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widget_tweens.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"

namespace korvalen {
namespace {

constexpr const char* kBarTween = "loading_animation";

}  // namespace

void LoaderCanvas::Open_Loader() {
    _demoMaster->PlayAnimation();
    _loader_status_text->SetText("%0");
    const auto show = [this](float fill) {
        _loader_filler->SetFillAmount(fill);
        _loader_status_text->SetText(FormatPercent(fill, 0));
    };
    GetScene().GetTweens().FromTo(*this, 0, 1, 4, show).SetEase(Ease::InOutSine).SetDelay(0.2F).SetId(kBarTween);
}

void LoaderCanvas::HoldBar() {
    GetScene().GetTweens().Pause(kBarTween);
}

void LoaderCanvas::ResumeBar() {
    GetScene().GetTweens().Play(kBarTween);
}

bool LoaderCanvas::IsBarFull() const {
    // Slightly less than full is enough. With the sine ease, 0.99 is reached about 3.75 seconds
    // into the 4 of the tween.
    return _loader_filler->FillAmount() >= 0.99F;
}

void LoaderCanvas::SetStatus(std::string_view status) {
    _loader_status_dialog->SetText(status);
}

void LoaderCanvas::WarmUpWhatIsBehind() {
    // Too little to see, but enough not to count as opaque.
    _loader_Canvas->SetAlpha(0.999F);
    tween::Fade(*_loader_Canvas, 1, 0.01F);
}

void LoaderCanvas::FadeOut() {
    // The object is destroyed once the fade completes, so the canvas must not be used after that.
    tween::Fade(*_loader_Canvas, 0, 0.2F).SetEase(Ease::Linear).SetDelay(0.1F).OnComplete([this] {
        Object().Destroy();
    });
}

}  // namespace korvalen
