#pragma once

#include <variant>
#include <vector>

#include "lockstep/assets/asset.h"
#include "lockstep/physics/solids.h"

namespace korvalen::lockstep {

struct PhysicsMaterial;

// What the rules are told about a static collider that a body touches.
struct StaticColliderData {
    int32_t Layer = 0;  // from 0 to 31
    int32_t ColliderId = 0;
    bool IsTrigger = false;  // its contacts are reported but not resolved
};

struct StaticCollider {
    std::variant<HalfSpace, UprightBox, RoundCorner> Solid;
    StaticColliderData Data;
    const PhysicsMaterial* Material = nullptr;
};

// The part of the world that never moves. A game derives its own kinds of map, which fill in the colliders as they are
// linked.
struct Map : Asset {
    std::vector<StaticCollider> Colliders;
};

}  // namespace korvalen::lockstep
