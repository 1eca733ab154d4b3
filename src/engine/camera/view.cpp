/*
 * Turns a camera's pose and lens into a clip-space matrix and into picture coordinates, with +z
 * ahead and clip depth from -1 to 1.
 */
#include "engine/camera/view.h"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace korvalen {

Mat4 View::WorldToClip() const {
    const Vec2 half = Vec2(aspect, 1) * lens.orthographicSize;
    const Mat4 projection =
        orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, lens.nearest, lens.farthest)
                     : glm::perspectiveLH_NO(glm::radians(lens.fieldOfView), aspect, lens.nearest, lens.farthest);
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

Vec3 View::WorldToPicture(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - position);
    // The absolute z keeps points behind the camera from being mirrored, and its floor avoids a
    // division by zero. At a field of view of 90, a point 10 ahead and 5 up gets y = 5 / 20 + 0.5
    // = 0.75.
    const Vec2 extent = 2 * HalfHeightAt(std::max(std::abs(local.z), 1e-4F)) * Vec2(aspect, 1);
    return {Vec2(local) / extent + 0.5F, local.z};
}

float View::HalfHeightAt(float distance) const {
    return orthographic ? lens.orthographicSize : distance * std::tan(glm::radians(lens.fieldOfView) / 2);
}

}  // namespace korvalen
