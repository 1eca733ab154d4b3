#include "server/rooms/hosted_match.h"

#include <algorithm>

#include "server/rooms/match_line.h"

namespace korvalen::server {

void HostedMatch::Detach(int32_t playerId) {
    _lines.erase(playerId);
    _relay.Disconnect(playerId);
}

bool HostedMatch::Receive(int32_t playerId, ByteView message, double now) {
    lockstep::RelaySender sender{playerId, _room.FindPlayer(playerId)->userId};
    if (!_relay.HasSeat(sender.userId)) sender.seatLimit = SeatLimitFor(playerId);
    return _relay.Receive(sender, message, now);
}

// A seat is never given back, so latecomers who come and go could use up those of members who are still loading.
int HostedMatch::SeatLimitFor(int32_t playerId) const {
    const auto isWaitingAhead = [&](const protocol::RoomPlayer& other) {
        return other.id < playerId && !_relay.HasSeat(other.userId);
    };
    const int places = _room.settings.maxPlayers > 0 ? _room.settings.maxPlayers : lockstep::kMaxSeats;
    return places - static_cast<int>(std::ranges::count_if(_room.players, isWaitingAhead));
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
