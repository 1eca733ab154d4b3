#include "load/metered_link.h"

#include <utility>

#include "lockstep/relay/messages.h"
#include "lockstep/relay/tick_packing.h"
#include "protocol/rooms/datagram_seal.h"

namespace korvalen::load {
namespace {

constexpr size_t kDatagramOverhead = 28 + protocol::DatagramSeal::kOverhead;
constexpr size_t kTcpHeaders = 52;
constexpr size_t kReliableOverhead = kTcpHeaders + 22 + 12;  // TLS record, then frame and envelope.

}  // namespace

void MeteredLink::Collect(double now) {
    while (std::optional<Bytes> message = _link->Receive()) {
        // A datagram is timed from when it reached the machine, so that this program's own delays do not count.
        Measure(*message, _link->ArrivalOfLatest().value_or(now));
        _inbox.push_back(std::move(*message));
    }
}

// Nobody rejoins here, so ticks come in datagrams and all else reliably.
void MeteredLink::Measure(ByteView message, double now) {
    const std::optional<lockstep::RelayMessage> decoded = lockstep::DecodeRelayMessage(message);
    const auto* update = decoded ? std::get_if<lockstep::TickUpdate>(&*decoded) : nullptr;
    _figures.bytesDown += static_cast<double>(message.size() + (update ? kDatagramOverhead : kReliableOverhead));
    if (!update) return;

    const std::optional<lockstep::TickRange> range = lockstep::UnpackTicks(update->packedTicks);
    const int32_t newest = range ? range->firstTick + static_cast<int32_t>(range->ticks.size()) - 1 : 0;
    while (_newestTick < newest) {
        _figures.tickOffsets.push_back(now - static_cast<double>(++_newestTick) / lockstep::kTickRate);
    }
}

LinkFigures MeteredLink::TakeFigures() {
    return std::exchange(_figures, {});
}

void MeteredLink::SendReliable(ByteView message) {
    _figures.bytesUp += static_cast<double>(message.size() + kReliableOverhead);
    _figures.bytesDown += kTcpHeaders;  // Its acknowledgement.
    _link->SendReliable(message);
}

void MeteredLink::SendDatagram(ByteView message) {
    _figures.bytesUp += static_cast<double>(message.size() + kDatagramOverhead);
    _link->SendDatagram(message);
}

std::optional<Bytes> MeteredLink::Receive() {
    if (_inbox.empty()) return std::nullopt;
    Bytes message = std::move(_inbox.front());
    _inbox.pop_front();
    return message;
}

}  // namespace korvalen::load
