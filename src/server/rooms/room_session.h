#pragma once

#include <memory>
#include <string>

#include "protocol/identity.h"
#include "server/rooms/match_line.h"
#include "server/rooms/room_limits.h"

namespace korvalen::server {

class Peer;
struct ListedRoom;

// A connection whose ticket has proved its user.
struct RoomSession {
    Peer& peer;
    protocol::UserId user;
    std::string version;

    RateLimiter costlyCommands;
    RateLimiter datagrams;
    RateLimiter relayedBytes;

    // While the user is an active member of a room.
    ListedRoom* listed = nullptr;
    int32_t playerId = protocol::kNoPlayerId;
    std::unique_ptr<MatchLine> line;
};

}  // namespace korvalen::server
