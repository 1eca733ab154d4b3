#pragma once

#include "sim/settings/asset_links.h"

namespace korvalen::sim {

struct RuntimeConfig;

// The assets that a configuration names, looked up once so that no tick has to.
struct MatchSettings {
    // Throws std::invalid_argument, saying why, unless the configuration makes a playable match.
    MatchSettings(const AssetDatabase& assets, const RuntimeConfig& config);

    const GameSettings& Game;
    const GameplaySettings& Gameplay;
    const LevelSettings& Level;
    const BallSettings& Ball;
    const lockstep::Map& Map;
    const lockstep::SimulationConfig& Simulation;
};

}  // namespace korvalen::sim
