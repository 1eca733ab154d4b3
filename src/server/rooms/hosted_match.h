#pragma once

#include <map>
#include <vector>

#include "lockstep/relay/relay.h"
#include "protocol/rooms/room.h"

namespace korvalen::server {

class MatchLine;

// The relay of one room's match, and the lines of the players who are attached to it. The room outlives it, but for
// the rest of an Advance during which the room closed.
class HostedMatch final : private lockstep::RelayTransport {
public:
    explicit HostedMatch(const protocol::Room& room) : _room(room), _relay(*this) {}

    void Attach(int32_t playerId, MatchLine& line) { _lines[playerId] = &line; }
    // Nothing more is sent to the player. A line may go while the relay sends, as a send can drop a connection; the
    // relay, which takes no call then, hears of it once it is done.
    void Detach(int32_t playerId);

    // False for a malformed message.
    bool Receive(int32_t playerId, ByteView message, double now);

    // Sends the ticks that are due, and tells when the next is.
    std::optional<double> Advance(double now);

    // After a fault of its own, from which the relay cannot be trusted to go on: its players are refused, and so is
    // anyone who asks for a seat later. The room goes on without a match.
    void End();

private:
    int SeatLimitFor(int32_t playerId) const;

    void SendReliable(int32_t actor, ByteView message) override;
    void SendDatagram(int32_t actor, ByteView message) override;

    const protocol::Room& _room;
    std::map<int32_t, MatchLine*> _lines;
    lockstep::Relay _relay;
    bool _isAdvancing = false;
    std::vector<int32_t> _detachedMeanwhile;
    bool _hasEnded = false;
};

}  // namespace korvalen::server
