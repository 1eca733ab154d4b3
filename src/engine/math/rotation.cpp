/*
 * Converts between Euler angles, quaternions and matrices, in degrees outside and radians towards
 * glm. EulerAngles undoes Euler by looking at where the rotation sends the three axes. LerpAngle
 * steps along DeltaAngle, so it crosses from 350 to 10 through 360.
 */
#include "engine/math/rotation.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/math/scalar.h"

namespace korvalen {
namespace {

float WithinOneTurn(float radians) {
    // Rounding must not turn a hair below zero into nearly a whole turn.
    const float degrees = glm::degrees(radians);
    // Thus -90 becomes 270, while -0.0005 becomes 0.
    return degrees < -1e-3F ? degrees + 360 : std::max(degrees, 0.0F);
}

}  // namespace

Quat Euler(const Vec3& angles) {
    return AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
}

Vec3 EulerAngles(const Quat& rotation) {
    const Vec3 right = rotation * kRight;
    const Vec3 up = rotation * kUp;
    const Vec3 forward = rotation * kForward;
    const float level = std::hypot(forward.x, forward.z);
    // `level` is never negative, so the pitch stays within a quarter turn of level: 0 to 90 facing
    // down, 270 to 360 facing up.
    const float pitch = WithinOneTurn(std::atan2(-forward.y, level));

    // Facing straight up or down, yaw and roll are the same turn.
    if (level < 1e-4F) return {pitch, WithinOneTurn(std::atan2(-right.z, right.x)), 0};
    return {pitch, WithinOneTurn(std::atan2(forward.x, forward.z)), WithinOneTurn(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float angle, const Vec3& axis) {
    return glm::angleAxis(glm::radians(angle), Normalized(axis));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // When `up` is zero or parallel to `forward`, another axis that is surely not parallel takes
    // its place. Looking straight up, this gives x = kRight.
    if (x == Vec3(0)) x = Normalized(glm::cross(z, std::abs(z.z) < 0.9F ? kForward : kUp));
    // The columns are where the x, y and z axes end up; the cross product makes the middle one
    // perpendicular to both others.
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Inverse(const Quat& rotation) {
    return glm::inverse(rotation);
}

Quat Slerp(const Quat& from, const Quat& to, float fraction) {
    return glm::normalize(glm::slerp(from, to, Clamp01(fraction)));
}

float LerpAngle(float from, float to, float fraction) {
    return from + DeltaAngle(from, to) * Clamp01(fraction);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference is -340, and the nearest multiple of 360 leaves 20.
    return std::remainder(to - from, 360.0F);
}

float Angle(const Vec3& from, const Vec3& to) {
    if (from == Vec3(0) || to == Vec3(0)) return 0;
    // Needs no unit vectors, and stays accurate for nearly parallel ones, where an arc cosine
    // would not.
    return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to)));
}

float SignedAngle(const Vec2& from, const Vec2& to) {
    if (from == Vec2(0) || to == Vec2(0)) return 0;
    return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns, not the rows, applies the scale before the rotation.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(position, 1);
    return matrix;
}

}  // namespace korvalen
