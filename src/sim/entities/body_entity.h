#pragma once

#include "lockstep/physics/rigid_body.h"
#include "lockstep/physics/transform.h"
#include "sim/entities/collisions.h"
#include "sim/entities/entity.h"
#include "sim/math_addon.h"
#include "sim/settings/asset_links.h"

namespace korvalen::sim {

// What the ball and the cars share: they move in the physics, and the client shows them.
struct BodyEntity : Entity {
    lockstep::Transform Transform;
    lockstep::RigidBody Body;
    sim::Collisions Collisions;
    AssetRefViewTemplate Prefab;
    Padding<4> Unused;

    void Serialize(BitStream& stream) {
        stream.Serialize(static_cast<Entity&>(*this), Transform, Body, Collisions, Prefab);
    }
};

}  // namespace korvalen::sim
