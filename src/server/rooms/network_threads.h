#pragma once

#include <memory>
#include <vector>

#include "protocol/transport/datagram_socket.h"
#include "protocol/transport/event_loop.h"
#include "server/rooms/match_lanes.h"

namespace korvalen {
class Clock;
}

namespace korvalen::server {

// The server's network threads: the main one, whose loop and UDP socket the server gives, and those beside it, each
// with a loop, a UDP socket on the same port and the matches that are placed on it. The system hands each datagram to
// the socket of its match's thread, by the channel's first byte. Made and destroyed on the owner's thread; the
// threads beside the main one run from construction to destruction.
class NetworkThreads {
public:
    // count, the main thread included. The main socket must share its address when there are several.
    NetworkThreads(int count, protocol::EventLoop& mainLoop, protocol::DatagramSocket& mainSocket, const Clock& clock);
    ~NetworkThreads();

    // For the room hub, on the main thread.
    MatchLanes Lanes();

private:
    struct Beside;

    void Forward(int lane, const protocol::Address& sender, ByteView datagram);

    protocol::EventLoop& _mainLoop;
    std::unique_ptr<MatchHost> _mainHost;
    std::vector<std::unique_ptr<Beside>> _beside;
};

}  // namespace korvalen::server
