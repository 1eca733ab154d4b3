#pragma once

#include "engine/camera/virtual_camera.h"

namespace korvalen {

// The camera that the scene is drawn from: `Camera::Current(scene)`. While a virtual camera is active it moves its
// object to that one's shot at the end of each frame, easing over from the shot before.
class Camera final : public LastEnabledWins<Camera> {
public:
    bool orthographic = false;
    Lens lens;

    View GetView(float aspect) const;

    // What the live virtual camera is filming; the camera's own position if nothing.
    Vec3 Focus() const { return _live ? _shown.focus : Object().Position(); }

private:
    void LateUpdate() override;

    Handle<VirtualCamera> _live;
    VirtualCamera::Shot _shown;
    VirtualCamera::Shot _blendStart;
    float _blended = 1;
};

}  // namespace korvalen
