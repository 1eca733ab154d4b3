#pragma once

#include "client/gui/framework/gui_view.h"

namespace korvalen {

// The round-trip time of an online match, with a warning when it is long.
class GUIViewRTT final : public GUIView {
    void BuildLayout() override;
    void OnSetContext() override;
    void OnClearContext() override { Close(); }
    void OnTick() override;

    Handle<ui::Text> _text;
    Handle<SceneObject> _icon;
};

}  // namespace korvalen
