/*
 * Takes in the datagrams of all links on one socket and passes each, by the channel number it
 * carries, to the receiver that Listen stored for it.
 */
#include "platform/net/match_socket.h"

#include "protocol/rooms/datagram_seal.h"

namespace korvalen {

using namespace protocol;

MatchSocket::MatchSocket(EventLoop& loop, bool isV6, bool batches)
    : _socket(loop, Address{.isV6 = isV6}, {.batches = batches, .stampsArrivals = batches}) {
    _socket.StartReceivingWithArrivals(
        [this](const Address&, ByteView datagram, double arrival) { Deliver(datagram, arrival); });
}

void MatchSocket::Listen(uint32_t channel, Receiver receiver) {
    _receivers.insert_or_assign(channel, std::move(receiver));
}

void MatchSocket::Deliver(ByteView datagram, double arrival) const {
    const std::optional<uint32_t> channel = DatagramSeal::ChannelOf(datagram);
    if (!channel) return;
    // A datagram for a channel without a receiver is dropped, such as one that arrives late, after
    // Forget.
    if (const auto found = _receivers.find(*channel); found != _receivers.end()) found->second(datagram, arrival);
}

}  // namespace korvalen
