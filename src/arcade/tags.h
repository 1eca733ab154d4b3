#pragma once

#include <cstdint>

// The tags of the mode's rigid bodies.
namespace korvalen::arcade::tag {

inline constexpr char kBall[] = "ball";
inline constexpr char kCar[] = "car";
inline constexpr char kGround[] = "ground";
inline constexpr char kBounce[] = "bounce";
inline constexpr char kMaxBounce[] = "maxbounce";
inline constexpr char kRamp[] = "ramp";
inline constexpr char kGoal[] = "goal";
inline constexpr char kGoalBackWall[] = "kalebackwall";
inline constexpr char kPowerUp[] = "PowerUp";
inline constexpr char kEnvironment[] = "Environement";
inline constexpr char kMainCamera[] = "MainCamera";

// The layer of whatever may come between the camera and the car.
inline constexpr uint32_t kArchLayer = 1;

}  // namespace korvalen::arcade::tag
