#pragma once

#include <functional>
#include <memory>

#include "base/bytes.h"
#include "protocol/transport/address.h"

namespace korvalen::protocol {

class EventLoop;

struct DatagramUsage {
    // Other sockets of this process, each on a thread of its own, may be bound to the same address. The system then
    // hands each datagram to one of them (see DatagramSocket::SteerByFirstByte).
    bool sharesAddress = false;
    // Takes in whatever has arrived, and sends what a callback of the loop has given, a few system calls at a time: a
    // send leaves once the callback that made it has returned.
    bool batches = false;
    // With batches: each datagram's arrival is the time at which the system took it in, rather than the time at which
    // this program did, which a busy program may reach much later.
    bool stampsArrivals = false;
};

// A UDP socket. Sending never waits: a datagram that cannot leave at once is lost, like any other may be.
class DatagramSocket {
public:
    // Larger datagrams are dropped on arrival.
    static constexpr size_t kLargestDatagram = 1400;

    using Receiver = std::function<void(const Address& sender, ByteView datagram)>;
    // Arrival is in the seconds of the system clock (SystemClock::Seconds).
    using StampedReceiver = std::function<void(const Address& sender, ByteView datagram, double arrival)>;

    // Throws NetworkError. A client binds to `Address{.isV6 = server.isV6}`: any interface, any port.
    DatagramSocket(EventLoop& loop, const Address& local, DatagramUsage usage = {});
    ~DatagramSocket();

    // At most once, either of them.
    void StartReceiving(Receiver receiver);
    void StartReceivingWithArrivals(StampedReceiver receiver);
    void Send(const Address& destination, ByteView datagram);

    Address LocalAddress() const;

    // For the sockets that share this one's address, in the order of their binding: each datagram goes to the one
    // whose place is its first byte modulo their count. Throws NetworkError where the system cannot.
    void SteerByFirstByte(int count);

private:
    struct State;
    std::shared_ptr<State> _state;
};

}  // namespace korvalen::protocol
