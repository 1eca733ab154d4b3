#pragma once

#include "sim/settings/body_settings.h"

namespace korvalen::sim {

struct BallBounceSettings {
    Fixed AmplifierVsWall;  // the impulse along its way that the ball gets on leaving a wall
};

struct BallSettings : BodySettings {
    Fixed MaxVelocity;
    Fixed CustomFriction;  // how quickly the floor sets the ball rolling
    BallBounceSettings Bounce;
};

void Read(const DataNode& node, BallSettings& settings);

}  // namespace korvalen::sim
