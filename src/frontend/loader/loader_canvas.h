#pragma once

#include "client/gui/framework/widgets_fwd.h"
#include "engine/scene/component.h"

namespace korvalen {

class ButtonDemoMaster;

// What covers the screen while the game starts: a bar, its percentage and the name of the current step.
class LoaderCanvas final : public Component {
public:
    static LoaderCanvas& Build(SceneObject& parent);

    // The bar fills by itself in four seconds, except while it is held.
    void Open_Loader();
    void HoldBar();
    void ResumeBar();
    bool IsBarFull() const;

    void SetStatus(std::string_view status);

    // Has the covered screen drawn once, so that its pictures and shaders are ready and the fade does not stutter.
    void WarmUpWhatIsBehind();

    void FadeOut();

private:
    Handle<ui::CanvasGroup> _loader_Canvas;
    Handle<ui::Image> _loader_filler;
    Handle<ui::Text> _loader_status_text;
    Handle<ui::Text> _loader_status_dialog;
    Handle<ButtonDemoMaster> _demoMaster;
};

}  // namespace korvalen
