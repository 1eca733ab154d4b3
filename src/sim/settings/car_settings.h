#pragma once

#include "sim/settings/body_settings.h"

namespace korvalen::sim {

struct ImpulseSetting {
    Fixed Horizontal;
    Fixed Vectical;

    Vector3 ToVector3() const { return {Horizontal, Vectical, Horizontal}; }
};

// The impulses that a car deals.
struct BounceSettings {
    ImpulseSetting ImpulseVsBall;
    ImpulseSetting ImpulseVsBallDash;
    Fixed ImpulseVsCar;
    Fixed ImpulseVsCarDash;
    Fixed BounceMass = 1;             // a heavier car shoves harder and is shoved less
    bool ResetVelocityVsCar = false;  // stops the other car before shoving it
    Fixed AmplifierVsWall;            // the impulse along its way that the car gets on leaving a wall
};

// One model at one upgrade level. Speeds are distances a second, and times are seconds.
struct CarSettings : BodySettings {
    Fixed IdleSpeed;  // with the stick released
    Fixed MoveSpeed;
    Fixed NitroMultiplier;
    int DashImpulse = 0;         // the speed of a dash
    int Slowdown = 0;            // speed lost each second while faster than driven
    Fixed DashTime;              // of driving between two dashes
    Fixed DashTimeVisual;        // for which a dash hits harder
    Fixed DisableMoveTimeInSec;  // the stun that the car deals to a car, and suffers from a wall
    Fixed NitroDuration;
    Fixed NitroRefillTime;  // 0 for no refill
    BounceSettings Bounce;
};

// An optional "Upgrade" object multiplies the car's Speed, its dash's Power and Recharge rate, and its Nitro reserve.
void Read(const DataNode& node, CarSettings& settings);

}  // namespace korvalen::sim
