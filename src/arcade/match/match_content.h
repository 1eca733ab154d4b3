#pragma once

#include <string>
#include <vector>

#include "client/car/spawn_car.h"
#include "engine/math/color.h"
#include "engine/physics/rigid_body.h"

namespace korvalen::arcade {

struct StageColors {
    Color playerColor;
    std::string colorName;
};

// One model of car, and how it drives.
struct CarModel {
    std::string prefab;
    float scale = 1;
    float speed = 0;
    float speedMultipier = 1;
    float forceMultipier = 1;
    float dashForce = 0;
    BodySettings body;
};

// A car model from its own entry; `shared` holds what that leaves out.
CarModel ReadCarModel(const DataNode& own, const DataNode& shared);

// What matches are made of: the palette from arcade/match.json, and the cars and toppers of the skins store.
struct MatchContent {
    std::vector<StageColors> palet;
    std::vector<CarModel> spinnersPrefab;  // by skin id
    std::vector<HatModel> toppers;         // topper 1 is the first; 0 is none
};

void Read(const DataNode& node, MatchContent& content);

}  // namespace korvalen::arcade
