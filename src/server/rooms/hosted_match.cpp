#include "server/rooms/hosted_match.h"

#include <algorithm>

#include "server/rooms/match_line.h"

namespace korvalen::server {

void HostedMatch::Detach(int32_t playerId) {
    _lines.erase(playerId);
    _relay.Disconnect(playerId);
}

bool HostedMatch::Receive(int32_t playerId, ByteView message, double now) {
    return _relay.Receive({playerId, _room.FindPlayer(playerId)->userId}, message, now);
}

std::optional<double> HostedMatch::Advance(double now) {
    if (_relay.ConfirmedTicks() == 0) {
        const auto active = std::ranges::count(_room.players, false, &protocol::RoomPlayer::isInactive);
        _relay.SetExpectedPlayers(static_cast<int>(active));
    }
    _relay.Advance(now);
    return _relay.NextDeadline();
}

void HostedMatch::SendReliable(int32_t actor, ByteView message) {
    _lines.at(actor)->SendReliable(message);
}

void HostedMatch::SendDatagram(int32_t actor, ByteView message) {
    _lines.at(actor)->SendDatagram(message);
}

}  // namespace korvalen::server
