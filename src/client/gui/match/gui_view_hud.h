#pragma once

#include "client/gui/framework/gui_view.h"

namespace korvalen {

// The countdown of each warm-up.
class GUIViewHUD final : public GUIView {
    void BuildLayout() override;
    void OnSetContext() override;
    void OnClearContext() override;
    void OnTick() override;

    Handle<ui::Text> _countdown;
};

}  // namespace korvalen
