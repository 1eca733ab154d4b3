#pragma once

#include <functional>
#include <memory>

#include "base/bytes.h"
#include "protocol/transport/address.h"

namespace korvalen::protocol {

class EventLoop;

// A UDP socket. Sending never waits: a datagram that cannot leave at once is lost, like any other may be.
class DatagramSocket {
public:
    // Larger datagrams are dropped on arrival.
    static constexpr size_t kLargestDatagram = 1400;

    using Receiver = std::function<void(const Address& sender, ByteView datagram)>;

    // Throws NetworkError. A client binds to `Address{.isV6 = server.isV6}`: any interface, any port.
    DatagramSocket(EventLoop& loop, const Address& local);
    ~DatagramSocket();

    // At most once.
    void StartReceiving(Receiver receiver);
    void Send(const Address& destination, ByteView datagram);

    Address LocalAddress() const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

}  // namespace korvalen::protocol
