#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/match/game_info.h"
#include "frontend/matchmaking/run/matchmaking_result.h"

namespace korvalen {

// How a run reaches a room.
enum class MatchmakingMode : int32_t {
    None,
    Create,
    Join,          // the room named by the GameID
    JoinRandom,    // any open room for the same game, or else a new one
    JoinOrCreate,  // the room named by the GameID
    ReJoin,        // the room named by the GameID, as a returning member
    FindPremade,   // the room that the user named by the GameID goes to
};

std::string_view NameOf(MatchmakingMode mode);

// What kind of room it is. Room properties and saved settings carry these numbers.
enum class MatchmakingType : int32_t { Quickmatch, Premade, Private, Friendly };

// Everything that a matchmaking run is started with. Time-outs are seconds of real time from its start.
struct MatchmakingStartParameter {
    MatchmakingMode Mode = MatchmakingMode::None;
    MatchmakingType GameType = MatchmakingType::Quickmatch;
    MatchmakingPurpose PurposeCode = MatchmakingPurpose::Generic;
    korvalen::Region Region = korvalen::Region::None;
    std::vector<std::string> ExpectedPlayers;  // user ids that places are kept for
    float SoftTimeout = 0;                     // ends the retries, and the wait for a full room
    float HardTimeout = 0;                     // fails the run
    int MaxPlayer = 0;                         // of a room that is created
    korvalen::GameInfo GameInfo;
    bool HumanReadableRoomName = false;
    bool AutomaticallySendStart = false;
};

}  // namespace korvalen
