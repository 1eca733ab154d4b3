/*
 * Constexpr vector helpers that clear one axis or multiply axis by axis, and return a new vector.
 */
#pragma once

#include "lockstep/math/quaternion.h"

namespace korvalen::sim {

using lockstep::Fixed;
using lockstep::Quaternion;
using lockstep::Vector2;
using lockstep::Vector3;
using namespace lockstep::literals;

namespace MathAddon {

// (1, 2, 3) becomes (0, 2, 3).
constexpr Vector3 ZeroX(const Vector3& vector) {
    return {0, vector.Y, vector.Z};
}
constexpr Vector3 ZeroY(const Vector3& vector) {
    return vector.Flattened();
}
constexpr Vector3 ZeroZ(const Vector3& vector) {
    return {vector.X, vector.Y, 0};
}

// Component by component.
constexpr Vector3 Multiply(const Vector3& a, const Vector3& b) {
    // (1, 2, 3) and (4, 5, 6) give (4, 10, 18).
    return {a.X * b.X, a.Y * b.Y, a.Z * b.Z};
}

}  // namespace MathAddon
}  // namespace korvalen::sim
