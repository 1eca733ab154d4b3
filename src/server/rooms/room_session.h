#pragma once

#include <map>
#include <memory>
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
    // Each master that the hidden room that the user is in or was last in has had while they were there, and until when
    // the user may look for them: for as long as they are master and a while after they are no longer or the user
    // left, and never once the user enters another room. The party's members follow its master into the party's
    // match. Nobody follows a master who sent them away.
    std::map<protocol::UserId, double> formerMasters;
};

}  // namespace korvalen::server
