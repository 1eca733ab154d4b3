#pragma once

#include "client/gui/framework/gui_view.h"

namespace korvalen {

// A plain lobby for development.
class GUIViewMatchmaking final : public GUIView {
private:
    void BuildLayout() override;
};

}  // namespace korvalen
