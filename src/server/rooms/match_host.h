#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "protocol/rooms/datagram_seal.h"
#include "protocol/transport/address.h"

namespace korvalen {
class Clock;
}

namespace korvalen::protocol {
struct Room;
}

namespace korvalen::server {

class HostedMatch;
class MatchLine;

using DatagramSender = std::function<void(const protocol::Address&, ByteView)>;

// What all of a server's matches share: the beat that drives them, and the one UDP port. It outlives them.
class MatchHost {
public:
    MatchHost(const Clock& clock, DatagramSender sender) : _clock(clock), _sender(std::move(sender)) {}

    // The match runs for as long as the caller keeps it.
    std::shared_ptr<HostedMatch> StartMatch(const protocol::Room& room);

    // Sends the ticks that are due, and tells when the next is. A match that fails is ended, and the others go on.
    std::optional<double> Advance();

    // Whatever no line can open is dropped without an answer.
    void ReceiveDatagram(const protocol::Address& sender, ByteView datagram) const;

private:
    friend class MatchLine;

    std::optional<double> Advance(HostedMatch& match, double now);
    protocol::DatagramChannel AddLine(MatchLine& line);

    const Clock& _clock;
    DatagramSender _sender;
    std::vector<std::weak_ptr<HostedMatch>> _matches;
    std::unordered_map<uint32_t, MatchLine*> _linesByChannel;
};

}  // namespace korvalen::server
