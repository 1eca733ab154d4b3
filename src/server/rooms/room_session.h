#pragma once

#include <memory>
#include <set>
#include <string>

#include "protocol/identity.h"
#include "server/host/rate_limiter.h"
#include "server/rooms/match_lanes.h"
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

    // While the user is an active member of a room.
    ListedRoom* listed = nullptr;
    int32_t playerId = protocol::kNoPlayerId;
    std::unique_ptr<PlacedLine> line;
    // Who was master of the hidden room that the user was last in, when they came and when they left, and whom they may
    // look for until they enter another or until formerMastersUntil: the party's members follow its master into the
    // party's match. Nobody follows a master who sent them away.
    std::set<protocol::UserId> formerMasters;
    double formerMastersUntil = 0;
};

}  // namespace korvalen::server
