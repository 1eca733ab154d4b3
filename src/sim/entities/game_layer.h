#pragma once

#include <cstdint>

namespace korvalen::sim {

// The layers of the physics scene.
enum class EGameLayer : int32_t { None = 0, Floor = 22, Wall = 23, Goal = 24, SpawnPoint = 25, Car = 26, Ball = 27 };

constexpr int32_t ToInt(EGameLayer layer) {
    return static_cast<int32_t>(layer);
}

}  // namespace korvalen::sim
