#pragma once

#include "client/gui/framework/gui_widget.h"
#include "engine/math/vector.h"

namespace korvalen {

// A label on the screen that follows a point of the world, and shrinks to half its size with distance.
class GUIWidgetNameplate final : public GUIWidget {
public:
    // In pixels from the lower left corner.
    void SetScreenPosition(Vec2 position);
    void SetWorldPosition(const Vec3& position);
    void Show(bool enabled);
};

}  // namespace korvalen
