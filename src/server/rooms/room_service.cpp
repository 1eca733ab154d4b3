#include "server/rooms/room_service.h"

#include <algorithm>
#include <functional>

#include "protocol/transport/datagram_socket.h"
#include "server/host/router.h"

namespace korvalen::server {
namespace {

// Matches whose ticks fall this close together share one wake-up.
constexpr double kShortestWaitSeconds = 0.0005;
constexpr double kRetrySeconds = 0.05;

protocol::Region RegionOf(const ServerOptions& options) {
    const protocol::Region region = protocol::ParseRegion(options.region).value_or(protocol::Region::None);
    if (region == protocol::Region::None) throw std::runtime_error("\"" + options.region + "\" is not a region code");
    return region;
}

// Each user of the room network holds a connection for it, which the allowance of connections already bounds; a fixed
// 4,000 users held a server to 666 3v3 matches however many threads it had.
RoomLimits LimitsOf(const ServerOptions& options) {
    return {.users = static_cast<size_t>(options.limits.connections),
            .rooms = static_cast<size_t>(options.limits.rooms)};
}

}  // namespace

RoomService::RoomService(const ServiceContext& context, Storage& storage, Heartbeat& heartbeat, MatchLanes matches)
    : _hub(RegionOf(context.options), context.tickets, context.clock, std::move(matches), LimitsOf(context.options)),
      _registry(_hub, storage, heartbeat, context.loop, context.serverId),
      _timer(context.loop) {
    context.router.On<protocol::rooms::Command>(std::bind_front(&RoomRegistry::Receive, &_registry));
    context.router.peerClosed.Subscribe(_lifetime, std::bind_front(&RoomRegistry::Disconnect, &_registry));
    context.datagrams.StartReceiving(_lifetime.Guard(std::bind_front(&RoomHub::ReceiveDatagram, &_hub)));
    Advance();
}

void RoomService::Advance() {
    double wait = 0;
    try {
        wait = _hub.Advance();
    } catch (...) {
        // The network thread logs it and goes on, and so must the beat of everyone's matches.
        _timer.Start(kRetrySeconds, [this] { Advance(); });
        throw;
    }
    _timer.Start(std::max(wait, kShortestWaitSeconds), [this] { Advance(); });
}

}  // namespace korvalen::server
