#pragma once

#include <optional>

#include "platform/rooms/room_types.h"
#include "sim/config/runtime_player.h"

// What each player tells the rest of a room about themselves. The rematch flag is in client/match/rematch_flag.h.
// A value that is missing, of another type or damaged reads as absent.
namespace korvalen {

class RoomNetwork;

std::optional<sim::RuntimePlayer> GetPlayerConfig(const RoomPlayer& player);
void SetPlayerConfig(RoomNetwork& network, const sim::RuntimePlayer& playerConfig);

// A party member has pressed Ready. The flag ends with the place in the room.
bool GetReadyFlag(const RoomPlayer& player);
void SetReadyFlag(RoomNetwork& network, bool readyFlag);

// Removes the local player's configuration and both flags.
void ResetPlayerProperties(RoomNetwork& network);

}  // namespace korvalen
