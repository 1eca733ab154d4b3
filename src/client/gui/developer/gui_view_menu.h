#pragma once

#include "client/gui/framework/gui_view.h"

namespace korvalen {

// The developer menu: a match without the online menus.
class GUIViewMenu final : public GUIView {
public:
    // A match on this device, in the default configuration, against bots.
    void OnLocalMatchClick();

private:
    void BuildLayout() override;
    void OnQuickMatchClick();
    void OnDebugButtonClick();
};

}  // namespace korvalen
