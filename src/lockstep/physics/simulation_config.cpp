/*
 * Passes the scene's settings through a bit stream and reads them from the Physics node of the
 * configuration data.
 */
#include "lockstep/physics/simulation_config.h"

#include "base/bit_stream.h"
#include "base/data_node.h"

namespace korvalen::lockstep {

void SceneSettings::Serialize(BitStream& stream) {
    stream.Serialize(Gravity, MaxSpeed, MinBounceSpeed, SeparationSpeed);
}

void Read(const DataNode& node, SimulationConfig& config) {
    const DataNode physics = node["Physics"];
    physics.Get("Gravity", config.Physics.Gravity);
    config.Physics.MaxSpeed = ReadBetween(physics["MaxSpeed"], 1, 300);
    // MaxSpeed has to be read first, as it is the upper bound for this speed and the next.
    config.Physics.MinBounceSpeed = ReadBetween(physics["MinBounceSpeed"], 0, config.Physics.MaxSpeed);
    config.Physics.SeparationSpeed = ReadBetween(physics["SeparationSpeed"], 1, config.Physics.MaxSpeed);
}

}  // namespace korvalen::lockstep
