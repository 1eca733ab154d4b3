#pragma once

#include "lockstep/math/fixed.h"

// Angles are in radians, and results are within two steps of the true value.
namespace korvalen::lockstep {

inline constexpr Fixed kPi = 3.14159265358979_fx;

constexpr Fixed ToRadians(Fixed degrees) {
    return degrees * kPi / 180;
}
constexpr Fixed ToDegrees(Fixed radians) {
    return radians * 180 / kPi;
}

Fixed Sin(Fixed angle);
Fixed Cos(Fixed angle);

// The angle of the point (x, y) from the x axis, in [-pi, pi]; zero at the origin.
Fixed Atan2(Fixed y, Fixed x);

}  // namespace korvalen::lockstep
