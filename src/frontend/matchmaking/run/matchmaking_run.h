#pragma once

#include <string_view>

#include "frontend/matchmaking/run/start_parameter.h"

namespace korvalen {

struct FrameTime;

// The run in progress, or else the last one: its parameters, which it fills in as it goes, and its clock.
struct MatchmakingRun : MatchmakingStartParameter {
    bool isActive = false;
    double startedAt = 0;  // in the scene's unscaled time

    // A party's room has no match yet, and a party's guest learns the match from the room.
    bool HasGameConfig() const { return !GameInfo.GameConfig.GameplaySettings.Guid.empty(); }

    // What a room tells of the match that it is for.
    Properties MatchProperties() const;

    float Elapsed(const FrameTime& time) const;
    bool IsSoftTimeout(const FrameTime& time) const { return Elapsed(time) > SoftTimeout; }
    bool IsHardTimeout(const FrameTime& time) const { return Elapsed(time) > HardTimeout; }

    // Silent between runs.
    void Log(std::string_view message) const;
};

}  // namespace korvalen
