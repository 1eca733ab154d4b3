/*
 * Places a label on the screen, either directly or by projecting a world point through the current
 * camera.
 */
#include "client/gui/match/gui_widget_nameplate.h"

#include "engine/camera/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout/rect.h"
#include "engine/ui/ui_system.h"

namespace korvalen {
namespace {

constexpr float kHalfSizeDepth = 50;
const Vec2 kOffScreen{0, -500};

}  // namespace

void GUIWidgetNameplate::SetScreenPosition(Vec2 position) {
    ui::RectOf(Object()).SetScreenPosition(position);
}

void GUIWidgetNameplate::SetWorldPosition(const Vec3& position) {
    const Vec2 screen = GetScene().Services().Get<ui::UiSystem>().ScreenSize();
    const Vec3 seen = Camera::Current(GetScene())->GetView(screen.x / screen.y).WorldToPicture(position);
    // A negative depth lies behind the camera; the label is parked below the screen and its scale
    // stays as it was.
    if (seen.z < 0) return SetScreenPosition(kOffScreen);
    SetScreenPosition(Vec2(seen) * screen);
    // Depth 0 gives scale 1, 25 gives 0.75, and 50 or more gives 0.5.
    Object().SetLocalScale(1 - std::min(seen.z, kHalfSizeDepth) / (2 * kHalfSizeDepth));
}

void GUIWidgetNameplate::Show(bool enabled) {
    Object().SetActive(enabled);
}

}  // namespace korvalen
