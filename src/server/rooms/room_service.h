#pragma once

#include "base/lifetime.h"
#include "protocol/transport/event_loop.h"
#include "server/rooms/room_hub.h"
#include "server/service_context.h"

namespace korvalen::server {

// Puts the room network on the server's connections, UDP port and timer.
class RoomService {
public:
    // Throws std::runtime_error when the options name no region.
    explicit RoomService(const ServiceContext& context);

private:
    void Advance();

    RoomHub _hub;
    protocol::Timer _timer;
    Lifetime _lifetime;
};

}  // namespace korvalen::server
