#pragma once

#include <string>
#include <vector>

namespace korvalen {

class DataNode;

// The tunables of matchmaking. Times are in seconds.
struct MatchmakingSettings {
    std::string Version;  // only games with the same version meet
    int PremadeTeamSize = 3;
    float TimeoutPremadeMenu = 999;
    bool HumanReadableRoomName = false;
    float PremadeReconnectToRoomTimeoutInSec = 300;
    float ReconnectToRunningGameTimeout = 5;
    float ReconnectToRunningGameExtraTime = 10;
    float StartMatchCountdown = 3;

    // By team size, from 1. The soft time-out starts a room that is not full; the hard one fails the search.
    std::vector<float> SoftTimeouts;
    std::vector<float> HardTimeouts;
    float TimeRemainingToOpenPremadeGames = 5;

    // How long an absent player keeps a seat, and how long an empty room lasts.
    int PlayerPrivateRoomTtlInSec = 0;
    int PlayerMatchRoomTtlInSec = 120;
    int PrivateRoomTtlInSec = 180;
    int MatchRoomTtlInSec = 5;

    int CreateRoomAttempts = 3;
    int JoinRoomAttempts = 5;

    float GetSoftTimeout(int playerCountPerTeam) const;
    float GetHardTimeout(int playerCountPerTeam) const;
};

void Read(const DataNode& node, MatchmakingSettings& settings);

}  // namespace korvalen
