#pragma once

#include <cstdint>
#include <string>

#include "platform/rooms/room_listener.h"

namespace korvalen {

// What the player asked for, and so what they are told when it fails.
enum class MatchmakingPurpose : int32_t {
    Generic,
    EnterPreviousPremade,
    CreatePremade,
    JoinPremade,
    ReconnectMatch,
    JoinRandomMatch,
    CreatePremadeMatch,
    JoinPremadeMatch,
    CreateFriendlyMatch,
    JoinFriendlyMatch,
};

// How a matchmaking run ended.
struct MatchmakingResult {
    // The NetworkCode of a result that carries a disconnect cause.
    static constexpr int16_t kDisconnectCode = 1;

    MatchmakingPurpose Purpose = MatchmakingPurpose::Generic;
    bool IsError = false;
    std::string CustomMessage;
    std::string NetworkMessage;
    int16_t NetworkCode = 0;
    DisconnectCause NetworkDisconnectCause{};

    static MatchmakingResult Ok() { return {}; }
    static MatchmakingResult CreateError(MatchmakingPurpose purpose, std::string customMessage);
    static MatchmakingResult CreateError(MatchmakingPurpose purpose, const RoomFailure& failure);
    static MatchmakingResult CreateError(MatchmakingPurpose purpose, DisconnectCause cause);

    // For the player.
    std::string GetErrorMessage() const;

    // For the log.
    std::string ToString() const;
};

}  // namespace korvalen
