#pragma once

#include <cstddef>
#include <cstdint>

#include "server/host/rate_limiter.h"

namespace korvalen::server {

// What the room network holds at most. Sizes of properties are as protocol::SizeOf counts them.
struct RoomLimits {
    size_t users = 4000;
    size_t rooms = 4000;
    // Rooms that wait out their time-to-live after this user was the last to go. Beyond it the oldest is closed.
    size_t abandonedRoomsPerUser = 4;

    int32_t playersPerRoom = 16;
    size_t nameSize = 128;
    size_t lobbyProperties = 16;
    size_t roomPropertiesSize = 16 * 1024;
    size_t playerPropertiesSize = 4 * 1024;
    size_t eventSize = 1024;
    int32_t ttlMs = 10 * 60 * 1000;
    // How long a place that the master keeps for an expected user waits for them.
    double joinTimeoutSeconds = 60;
    // How long whoever left a hidden room may still find its master: longer than the game's members of a party look
    // for its master in the party's match, which is at most the longest time-out of a match's search.
    double followMasterSeconds = 60;

    // Of the commands that make the server send to others or search its rooms. A user who exceeds it is disconnected.
    Rate costlyCommands{20, 200};
    // Those beyond it are dropped.
    Rate datagrams{200, 1000};
    // What the relay sends one user reliably: room for the longest history at once, but not for asking over and over.
    Rate relayedBytes{128 * 1024, 8 * 1024 * 1024};
};

}  // namespace korvalen::server
