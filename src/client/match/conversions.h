#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "lockstep/math/quaternion.h"
#include "lockstep/math/vector2.h"
#include "sim/config/color.h"

// Between the simulation's fixed point and the engine's floats. The axes are the same.
namespace korvalen {

inline Vec3 ToVec3(const lockstep::Vector3& vector) {
    return {vector.X.AsFloat(), vector.Y.AsFloat(), vector.Z.AsFloat()};
}

inline Quat ToQuat(const lockstep::Quaternion& rotation) {
    return {rotation.W.AsFloat(), rotation.X.AsFloat(), rotation.Y.AsFloat(), rotation.Z.AsFloat()};
}

inline lockstep::Vector2 ToFixed(const Vec2& vector) {
    return {lockstep::Fixed::FromDouble(vector.x), lockstep::Fixed::FromDouble(vector.y)};
}

inline Color ToColor(const sim::Color& color) {
    const auto& [red, green, blue, alpha] = color;
    return {red, green, blue, alpha};
}

}  // namespace korvalen
