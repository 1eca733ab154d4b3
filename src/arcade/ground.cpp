/*
 * Slerps a body's rotation toward a heading; a share of 1 faces it at once, and a small one on
 * each step eases in.
 */
#include "arcade/ground.h"

#include "engine/math/rotation.h"
#include "engine/physics/rigid_body.h"

namespace korvalen::arcade {

void TurnToward(RigidBody& body, const Vec3& direction, float share) {
    if (Normalized(direction) != Vec3(0)) body.SetRotation(Slerp(body.Rotation(), LookRotation(direction), share));
}

}  // namespace korvalen::arcade
