#pragma once

#include "sim/config/runtime_config.h"
#include "sim/frame/signal_table.h"
#include "sim/settings/match_settings.h"

namespace korvalen::sim {

// Bodies further than the radius from the centre are left out of predicted ticks.
struct PredictionArea {
    Vector3 Center;
    Fixed Radius;
};

// How a match is run, as opposed to what is played.
struct SessionConfig {
    // Checksums the encoded frame instead of its memory, for peers whose records might be laid out differently.
    bool ChecksumCrossPlatform = false;
    std::optional<sim::PredictionArea> PredictionArea;
};

// What all frames of one match share. None of it changes.
struct FrameContext {
    FrameContext(const AssetDatabase& database, RuntimeConfig runtimeConfig, const SessionConfig& sessionConfig,
                 SystemList systemList)
        : assets(database),
          config(std::move(runtimeConfig)),
          session(sessionConfig),
          settings(assets, config),
          systems(std::move(systemList)),
          signals(systems) {}

    const AssetDatabase& assets;
    const RuntimeConfig config;
    const SessionConfig session;
    const MatchSettings settings;
    const SystemList systems;
    const SignalTable signals;
};

}  // namespace korvalen::sim
