#pragma once

#include "client/gui/framework/gui_view.h"

namespace korvalen {

// Calls full time, and hands over to the results.
class GUIViewGameFinished final : public GUIView {
    void BuildLayout() override;
    void OnSetContext() override;
    void OnClearContext() override;
    void OnOpen() override { StartRoutine(HandOver()); }

    Routine HandOver();
};

}  // namespace korvalen
