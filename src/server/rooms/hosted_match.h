#pragma once

#include <map>

#include "lockstep/relay/relay.h"
#include "protocol/rooms/room.h"

namespace korvalen::server {

class MatchLine;

// The relay of one room's match, and the lines of the players who are attached to it. The room outlives it.
class HostedMatch final : private lockstep::RelayTransport {
public:
    explicit HostedMatch(const protocol::Room& room) : _room(room), _relay(*this) {}

    void Attach(int32_t playerId, MatchLine& line) { _lines[playerId] = &line; }
    void Detach(int32_t playerId);

    // False for a malformed message.
    bool Receive(int32_t playerId, ByteView message, double now);

    // Sends the ticks that are due, and tells when the next is.
    std::optional<double> Advance(double now);

private:
    int SeatLimitFor(int32_t playerId) const;

    void SendReliable(int32_t actor, ByteView message) override;
    void SendDatagram(int32_t actor, ByteView message) override;

    const protocol::Room& _room;
    std::map<int32_t, MatchLine*> _lines;
    lockstep::Relay _relay;
};

}  // namespace korvalen::server
