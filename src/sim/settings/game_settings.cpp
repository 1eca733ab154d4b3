/*
 * Reads the settings that all modes share, section by section, and refuses negative times and
 * distances while the data node is still at hand to name the field.
 */
#include "sim/settings/game_settings.h"

#include "sim/settings/read_checked.h"

namespace korvalen::sim {
namespace {

// Zero passes in all of these fields, so a phase can be given no length: a Warmup of 0 is accepted
// and one of -1 is refused.
void ReadTime(const DataNode& node, TimeSettings& time) {
    GetNonNegative(node, "MaxWaitForPlayers", time.MaxWaitForPlayers);
    GetNonNegative(node, "Preparation", time.Preparation);
    GetNonNegative(node, "Warmup", time.Warmup);
    GetNonNegative(node, "MinScore", time.MinScore);
    GetNonNegative(node, "MaxScore", time.MaxScore);
    GetNonNegative(node, "MaxReplay", time.MaxReplay);
    GetNonNegative(node, "InstigatorGoalTimeout", time.InstigatorGoalTimeout);
    GetNonNegative(node, "MinDistanceToSpawnpoint", time.MinDistanceToSpawnpoint);
}

// The other members are read whatever IsEnabled says, so switching replays off does not excuse a
// negative BufferSize.
void ReadReplay(const DataNode& node, ReplaySettings& replay) {
    node.Get("IsEnabled", replay.IsEnabled);
    GetNonNegative(node, "BufferSize", replay.BufferSize);
    node.Get("SnapshotFrequency", replay.SnapshotFrequency);
    GetNonNegative(node, "Delay", replay.Delay);
    GetNonNegative(node, "Fade", replay.Fade);
}

}  // namespace

void Read(const DataNode& node, GameSettings& settings) {
    ReadTime(node["Time"], settings.Time);
    ReadReplay(node["Replay"], settings.Replay);
    GetNonNegative(node, "DashPredictionMultiplier", settings.DashPredictionMultiplier);
}

}  // namespace korvalen::sim
