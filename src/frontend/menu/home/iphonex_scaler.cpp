/*
 * Multiplies the tangent of half the authored view angle by how much narrower the screen is than
 * the reference, at least 1, so that wider screens keep the authored angle.
 */
#include "frontend/menu/home/iphonex_scaler.h"

#include "client/cameras/camera_manager.h"
#include "client/gui/kit/containers.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"

namespace korvalen {

void IPhoneXScaler::Update() {
    Lens& lens = GetScene().Services().Get<CameraManager>().MenuCamera().lens;
    // Read once, as later frames would otherwise widen an already widened angle.
    if (_authoredFieldOfView == 0) _authoredFieldOfView = lens.fieldOfView;

    const Vec2 screen = GetScene().Services().Get<ui::UiSystem>().ScreenSize();
    const Vec2 reference = kit::kLandscape.referenceSize;
    const float widening = std::max(1.0F, reference.x / reference.y * screen.y / screen.x);
    lens.fieldOfView = 2 * glm::degrees(std::atan(widening * std::tan(glm::radians(_authoredFieldOfView) / 2)));
}

}  // namespace korvalen
