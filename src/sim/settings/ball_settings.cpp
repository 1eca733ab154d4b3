/*
 * Reads a ball's settings from a data node, with a stricter check on MaxVelocity, which may not be
 * 0, than on CustomFriction, which may.
 */
#include "sim/settings/ball_settings.h"

#include "sim/settings/read_checked.h"

namespace korvalen::sim {

void Read(const DataNode& node, BallSettings& settings) {
    GetPositive(node, "MaxVelocity", settings.MaxVelocity);
    GetNonNegative(node, "CustomFriction", settings.CustomFriction);
    node.Get("PhysicsSettings", settings.PhysicsSettings);
    node["Bounce"].Get("AmplifierVsWall", settings.Bounce.AmplifierVsWall);
}

}  // namespace korvalen::sim
