#pragma once

// Steering on the plane of the pitch.

#include "engine/math/vector.h"

namespace korvalen {

class RigidBody;
}  // namespace korvalen

namespace korvalen::arcade {

inline Vec3 Flat(const Vec3& vector) {
    return {vector.x, 0, vector.z};
}

// Turns a share of the way to face the direction; not at all for a zero one.
void TurnToward(RigidBody& body, const Vec3& direction, float share);

}  // namespace korvalen::arcade
