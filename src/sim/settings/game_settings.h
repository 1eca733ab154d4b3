#pragma once

#include "lockstep/assets/asset.h"
#include "sim/math_addon.h"

namespace korvalen::sim {

// Times are in whole seconds.
struct TimeSettings {
    int MaxWaitForPlayers = 0;
    int Preparation = 0;
    int Warmup = 0;                 // the countdown to each kick-off
    int MinScore = 0;               // the shortest pause after a goal
    int MaxScore = 0;               // the longest, unless a replay runs
    int MaxReplay = 0;              // the longest goal replay
    int InstigatorGoalTimeout = 0;  // for how long the ball remembers the car before the last that touched it
    Fixed MinDistanceToSpawnpoint;  // within which a car counts as back home
};

// Times are in seconds.
struct ReplaySettings {
    bool IsEnabled = false;
    float BufferSize = 0;       // of recorded history
    int SnapshotFrequency = 0;  // a second
    Fixed Delay;                // from the goal to the replay
    Fixed Fade;
};

// What all modes share.
struct GameSettings : lockstep::Asset {
    TimeSettings Time;
    ReplaySettings Replay;
    Fixed DashPredictionMultiplier;  // how many seconds ahead of the ball a dash aims
};

void Read(const DataNode& node, GameSettings& settings);

}  // namespace korvalen::sim
