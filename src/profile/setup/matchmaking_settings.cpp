/*
 * Reads the matchmaking tunables from a data node and looks up the time-outs by team size. Reading
 * ends by requiring that the two time-out lists pair up, which lets both lookups cover the same
 * team sizes. A size outside a list is logged and gets a fixed fallback.
 */
#include "profile/setup/matchmaking_settings.h"

#include <algorithm>

#include "base/data_node.h"
#include "base/log.h"

namespace korvalen {
namespace {

float TimeoutFor(int playerCountPerTeam, const std::vector<float>& timeouts, std::string_view name, float fallback) {
    // With three entries, sizes 1 to 3 use indices 0 to 2; size 0 gives -1 and size 4 gives 3, and
    // both fall back.
    const int index = playerCountPerTeam - 1;
    if (index >= 0 && index < std::ssize(timeouts)) return timeouts[index];
    log::Error("MatchmakingSettings.{}  - invalid index {}", name, index);
    return fallback;
}

}  // namespace

// The fallbacks, 10 here and 20 for the hard time-out, keep the hard one longer for an unlisted
// size too.
float MatchmakingSettings::GetSoftTimeout(int playerCountPerTeam) const {
    return TimeoutFor(playerCountPerTeam, SoftTimeouts, "SoftTimeouts", 10);
}

float MatchmakingSettings::GetHardTimeout(int playerCountPerTeam) const {
    return TimeoutFor(playerCountPerTeam, HardTimeouts, "GetHardTimeout", 20);
}

void Read(const DataNode& node, MatchmakingSettings& settings) {
    node.Get("Version", settings.Version);
    node.GetOptional("PremadeTeamSize", settings.PremadeTeamSize);
    node.GetOptional("TimeoutPremadeMenu", settings.TimeoutPremadeMenu);
    node.GetOptional("HumanReadableRoomName", settings.HumanReadableRoomName);
    node.GetOptional("PremadeReconnectToRoomTimeoutInSec", settings.PremadeReconnectToRoomTimeoutInSec);
    node.GetOptional("ReconnectToRunningGameTimeout", settings.ReconnectToRunningGameTimeout);
    node.GetOptional("ReconnectToRunningGameExtraTime", settings.ReconnectToRunningGameExtraTime);
    node.GetOptional("StartMatchCountdown", settings.StartMatchCountdown);
    node.Get("SoftTimeouts", settings.SoftTimeouts);
    node.Get("HardTimeouts", settings.HardTimeouts);
    node.GetOptional("TimeRemainingToOpenPremadeGames", settings.TimeRemainingToOpenPremadeGames);
    node.GetOptional("PlayerPrivateRoomTtlInSec", settings.PlayerPrivateRoomTtlInSec);
    node.GetOptional("PlayerMatchRoomTtlInSec", settings.PlayerMatchRoomTtlInSec);
    node.GetOptional("PrivateRoomTtlInSec", settings.PrivateRoomTtlInSec);
    node.GetOptional("MatchRoomTtlInSec", settings.MatchRoomTtlInSec);
    node.GetOptional("CreateRoomAttempts", settings.CreateRoomAttempts);
    node.GetOptional("JoinRoomAttempts", settings.JoinRoomAttempts);
    // Comes last because it needs both lists. Lists of different lengths are not equal, so this
    // covers the length as well: soft {10, 15} passes with hard {20, 30}, but not with {20, 15} or
    // {20}. Two empty lists pass this test.
    node["HardTimeouts"].Require(std::ranges::equal(settings.SoftTimeouts, settings.HardTimeouts, std::less()),
                                 "must be longer than the soft time-out for each team size");
}

}  // namespace korvalen
