#pragma once

#include <functional>
#include <unordered_map>

#include "protocol/transport/datagram_socket.h"

namespace korvalen {

// The UDP socket of match links, which hands each datagram to the link of the channel that it names. A game has one
// for each link; a process that plays many matches at once may share one among them all (see NetworkUsage), which then
// takes in and sends its datagrams a batch at a time, and knows when each reached the machine.
class MatchSocket {
public:
    // Arrival is in the seconds of the system clock.
    using Receiver = std::function<void(ByteView datagram, double arrival)>;

    // Throws NetworkError when there is no socket to be had.
    MatchSocket(protocol::EventLoop& loop, bool isV6, bool batches);

    void Send(const protocol::Address& server, ByteView datagram) { _socket.Send(server, datagram); }

    // Until Forget. A channel that is listened to already is taken over.
    void Listen(uint32_t channel, Receiver receiver);
    void Forget(uint32_t channel) { _receivers.erase(channel); }

private:
    void Deliver(ByteView datagram, double arrival) const;

    protocol::DatagramSocket _socket;
    std::unordered_map<uint32_t, Receiver> _receivers;
};

}  // namespace korvalen
