#pragma once

#include <vector>

#include "sim/config/color.h"
#include "sim/config/runtime_player.h"
#include "sim/math_addon.h"

namespace korvalen::sim {

// None turns goal replays off.
enum class RecordingFlags : int32_t { None = 0, Input = 1, Checksums = 2, Default = 3, All = 255 };

// What every peer starts a match from. Whether its links make a playable match is checked by MatchSettings.
struct RuntimeConfig {
    static constexpr size_t kMaxEncodedSize = 1024;

    GameSettingsLink GameSettings;
    GameplaySettingsLink GameplaySettings;
    LevelSettingsLink LevelSettings;
    BallSettingsLink BallSettings;
    std::optional<std::string> BallID;  // the ball's look
    Color GroundColor;
    std::vector<Color> TeamColors;
    std::vector<RuntimePlayer> AIConfigs;  // by seat: who plays there until that seat's own player data arrives
    bool NitroFeatureEnabled = false;
    int32_t Seed = 0;
    MapLink Map;
    SimulationConfigLink SimulationConfig;
    sim::RecordingFlags RecordingFlags = sim::RecordingFlags::None;

    friend bool operator==(const RuntimeConfig&, const RuntimeConfig&) = default;

    // Black for a team that has no colour.
    Color GetTeamColor(int index) const;
    Vector3 GetTeamColorFPV3(int index) const;

    void Serialize(BitStream& stream);

    // Both throw std::out_of_range: for a configuration that is too large, and for bytes that end early.
    static Bytes ToByteArray(const RuntimeConfig& config);
    static RuntimeConfig FromByteArray(ByteView bytes);
};

void Read(const DataNode& node, RuntimeConfig& config);

}  // namespace korvalen::sim
