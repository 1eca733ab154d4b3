#pragma once

#include "base/lifetime.h"
#include "protocol/transport/event_loop.h"
#include "server/rooms/room_hub.h"
#include "server/rooms/room_registry.h"
#include "server/service_context.h"

namespace korvalen::server {

// Puts the room network on the server's connections, network threads, timer and database.
class RoomService {
public:
    // Throws std::runtime_error when the options name no region.
    RoomService(const ServiceContext& context, Storage& storage, Heartbeat& heartbeat, MatchLanes matches);

private:
    void Advance();

    RoomHub _hub;
    RoomRegistry _registry;
    protocol::Timer _timer;
    Lifetime _lifetime;
};

}  // namespace korvalen::server
