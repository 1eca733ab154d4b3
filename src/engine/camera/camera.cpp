/*
 * Carries the live virtual camera's shot over to the camera's own object late in each frame, and
 * eases between shots when another one goes live. A change in mid-blend starts from the blended
 * shot last shown, not from the shot that was being blended to.
 */
#include "engine/camera/camera.h"

#include "engine/math/rotation.h"
#include "engine/math/scalar.h"

namespace korvalen {
namespace {

VirtualCamera::Shot Blend(const VirtualCamera::Shot& from, VirtualCamera::Shot to, float share) {
    // Blending the angles keeps the horizon level, which the shortest turn would not.
    const Vec3 start = EulerAngles(from.rotation), end = EulerAngles(to.rotation);
    to.rotation =
        Euler(LerpAngle(start.x, end.x, share), LerpAngle(start.y, end.y, share), LerpAngle(start.z, end.z, share));
    to.position = Lerp(from.position, to.position, share);
    to.lens.fieldOfView = Lerp(from.lens.fieldOfView, to.lens.fieldOfView, share);
    to.lens.orthographicSize = Lerp(from.lens.orthographicSize, to.lens.orthographicSize, share);
    return to;
}

}  // namespace

View Camera::GetView(float aspect) const {
    return {Object().Position(), Object().Rotation(), lens, orthographic, aspect};
}

void Camera::LateUpdate() {
    VirtualCamera* live = VirtualCamera::Current(GetScene());
    if (!live) return;
    if (live != _live.Get()) {
        _blendStart = _shown;
        // Without an earlier virtual camera there is nothing to ease from, so the new shot is a
        // cut.
        _blended = _live ? 0 : 1;
        _live = live;
    }

    const float deltaTime = Time().unscaledDeltaTime;
    // With a blendTime of 0.8 and a frame of 0.2 seconds, _blended goes from 0 to 0.25, which
    // smoothstep turns into a share of about 0.16.
    _blended = live->blendTime > 0 ? Clamp01(_blended + deltaTime / live->blendTime) : 1;
    _shown = live->Film(deltaTime);
    if (_blended < 1) _shown = Blend(_blendStart, _shown, glm::smoothstep(0.0F, 1.0F, _blended));

    Object().SetPosition(_shown.position);
    Object().SetRotation(_shown.rotation);
    lens = _shown.lens;
}

}  // namespace korvalen
