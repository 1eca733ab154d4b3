/*
 * Names the balls and describes how each looks and collides. Two orders are in use: catalogue ids
 * go through kBallOrder to a BallType, and the type's value then picks the skin.
 */
#pragma once

#include <array>
#include <string>

#include "engine/physics/collider.h"

namespace korvalen::arcade {

// The values index the list of skins, so a reordering here must be matched in the data.
enum class BallType {
    originalball,
    football,
    basketball,
    americanball,
    beachball,
    puck,
    tennisball,
    bowlingball,
    volleyball,
    eightball,
    baseball,
    golfball,
};

// By catalogue id.
inline constexpr std::array kBallOrder{BallType::originalball, BallType::football,  BallType::basketball,
                                       BallType::americanball, BallType::beachball, BallType::tennisball,
                                       BallType::bowlingball,  BallType::eightball, BallType::puck,
                                       BallType::baseball,     BallType::golfball,  BallType::volleyball};

struct BallSkin {
    std::string model;
    float mass = 1;
    Vec3 scale{1};      // of the model
    Collider collider;  // with the scale applied
};

void Read(const DataNode& node, BallSkin& skin);

}  // namespace korvalen::arcade
