#pragma once

#include <array>

#include "lockstep/physics/map.h"
#include "sim/arena/arena_shape.h"

namespace korvalen::sim {

// A map whose colliders are generated from the arena's shape.
struct ArenaMap final : lockstep::Map {
    ArenaShape Shape;
    std::array<int32_t, 2> GoalIds{};  // the collider ids of the goals at negative and at positive z

    void Link(const lockstep::AssetDatabase& database, const DataNode& source) override;
};

void Read(const DataNode& node, ArenaMap& map);

}  // namespace korvalen::sim
