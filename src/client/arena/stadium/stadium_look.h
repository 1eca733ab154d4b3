#pragma once

#include <string_view>
#include <vector>

#include "engine/render/lighting.h"

namespace korvalen {

class AssetStore;

struct StadiumLook {
    Lighting lighting;
    Color grass, apron, land;
    Color hills, farHills;     // on the horizon, beyond the land
    std::vector<Color> teams;  // two, until a match brings its own
    std::vector<Color> seats;  // two: the upright and the level faces of the steps
    std::vector<Color> shirts, skins;

    static StadiumLook Load(const AssetStore& assets, std::string_view asset);
};

}  // namespace korvalen
