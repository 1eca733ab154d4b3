#pragma once

#include "lockstep/assets/asset.h"
#include "lockstep/math/fixed.h"

namespace korvalen::lockstep {

// How a surface behaves. A contact multiplies the two surfaces' values, so zero on either side wins.
struct PhysicsMaterial final : Asset {
    Fixed Restitution;  // the share of its approach speed with which a body leaves, from 0 to 1
    Fixed Friction;     // the sliding speed that a contact takes away, for each unit of speed that it stops
    Fixed Drag;         // the share of its velocity that a body loses in a second
    Fixed AngularDrag;  // the same for its spin

    // The least speed at which a contact parts, however gently it was made, so that nothing stays jammed together.
    // Two bodies use the weaker of their springs; a static collider's is scaled by the body's restitution.
    Fixed Spring;
};

void Read(const DataNode& node, PhysicsMaterial& material);

}  // namespace korvalen::lockstep
