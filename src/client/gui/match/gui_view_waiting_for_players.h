#pragma once

#include "client/gui/framework/gui_view.h"

namespace korvalen {

// Counts down the wait for the players who have not yet said who they are.
class GUIViewWaitingForPlayers final : public GUIView {
    void BuildLayout() override;
    void OnSetContext() override;
    void OnClearContext() override;
    void OnTick() override;

    Handle<ui::Text> _text;
};

}  // namespace korvalen
