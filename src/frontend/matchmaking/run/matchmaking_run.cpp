/*
 * Supplies the run's room properties, clock and log, using the parameters gathered so far.
 */
#include "frontend/matchmaking/run/matchmaking_run.h"

#include "base/log.h"
#include "engine/scene/frame_time.h"
#include "frontend/matchmaking/room/room_properties.h"

namespace korvalen {

Properties MatchmakingRun::MatchProperties() const {
    return {{kGameplayKey, GameInfo.GameConfig.GameplaySettings.Guid},
            {kGameTypeKey, static_cast<int32_t>(GameType)},
            {kConfigKey, sim::RuntimeConfig::ToByteArray(GameInfo.GameConfig)}};
}

float MatchmakingRun::Elapsed(const FrameTime& time) const {
    // Subtracted as doubles and narrowed afterwards, so that a scene that has been running for
    // long does not cost the short difference its precision.
    return static_cast<float>(time.unscaledTime - startedAt);
}

void MatchmakingRun::Log(std::string_view message) const {
    if (isActive) log::Debug("<color=cyan>[Matchmaking]</color> {}", message);
}

}  // namespace korvalen
