#pragma once

#include "lockstep/assets/asset.h"
#include "lockstep/math/vector3.h"

namespace korvalen::lockstep {

// What holds for every body of a scene, as plain data without gaps. Speeds are in units a second.
struct SceneSettings {
    Vector3 Gravity;
    Fixed MaxSpeed;         // no body ever moves faster, whatever hits it
    Fixed MinBounceSpeed;   // a slower approach does not bounce, so that a body comes to rest
    Fixed SeparationSpeed;  // how fast things that overlap are eased apart

    void Serialize(BitStream& stream);
};

// The settings of the lock-step layer itself, as opposed to those of the game's rules.
struct SimulationConfig final : Asset {
    SceneSettings Physics;
};

void Read(const DataNode& node, SimulationConfig& config);

}  // namespace korvalen::lockstep
