/*
 * Works out how many pixels make one unit from the screen and the reference size, and registers
 * the canvas with the UI system when it wakes.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/scene.h"
#include "engine/ui/layout/rect.h"
#include "engine/ui/ui_system.h"

namespace korvalen::ui {

float Canvas::Scale() const {
    const Vec2 screen = ScreenSize();
    const Axis matched = scaling.match == Match::Width ? kHorizontal : kVertical;
    // The floor of 1 avoids a division by zero for an unset smallest size. A smallest width of
    // 1600 on a screen 1200 wide caps the scale at 0.75.
    const Vec2 largest = screen / glm::max(scaling.smallestSize, Vec2(1));
    return std::min({screen[matched] / scaling.referenceSize[matched], largest.x, largest.y});
}

void Canvas::Awake() {
    GetRect().ignoresLayout = true;
    if (UiSystem* system = GetScene().Services().Find<UiSystem>()) system->AddCanvas(*this);
}

Vec2 Canvas::ScreenSize() const {
    const UiSystem* system = GetScene().Services().Find<UiSystem>();
    return system ? system->ScreenSize() : scaling.referenceSize;
}

}  // namespace korvalen::ui
