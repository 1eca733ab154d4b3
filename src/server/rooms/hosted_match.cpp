#include "server/rooms/hosted_match.h"

#include <algorithm>
#include <utility>

#include "lockstep/relay/messages.h"
#include "server/rooms/match_line.h"

namespace korvalen::server {

namespace {

// The one refusal that a player's game takes for the end of the match.
Bytes EndNotice() {
    return lockstep::Encode(lockstep::Refusal{lockstep::Refusal::Reason::HistoryGone});
}

}  // namespace

void HostedMatch::Detach(int32_t playerId) {
    _lines.erase(playerId);
    if (_hasEnded) return;
    if (_isAdvancing) {
        _detachedMeanwhile.push_back(playerId);
    } else {
        _relay.Disconnect(playerId);
    }
}

bool HostedMatch::Receive(int32_t playerId, ByteView message, double now) {
    if (_hasEnded) {
        const std::optional<lockstep::PeerMessage> decoded = lockstep::DecodePeerMessage(message);
        if (decoded && std::holds_alternative<lockstep::JoinRequest>(*decoded)) SendReliable(playerId, EndNotice());
        return decoded.has_value();
    }
    const protocol::RoomPlayer* player = _room.FindPlayer(playerId);
    if (!player) return true;
    lockstep::RelaySender sender{playerId, player->userId};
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
    if (_hasEnded) return std::nullopt;
    if (_relay.ConfirmedTicks() == 0) {
        const auto active = std::ranges::count(_room.players, false, &protocol::RoomPlayer::isInactive);
        _relay.SetExpectedPlayers(static_cast<int>(active));
    }
    // The room may close from here on.
    _isAdvancing = true;
    _relay.Advance(now);
    _isAdvancing = false;
    for (const int32_t playerId : std::exchange(_detachedMeanwhile, {})) _relay.Disconnect(playerId);
    return _relay.NextDeadline();
}

void HostedMatch::End() {
    _hasEnded = true;
    _detachedMeanwhile.clear();
    std::vector<int32_t> attached;
    attached.reserve(_lines.size());
    for (const auto& [playerId, line] : _lines) attached.push_back(playerId);
    for (const int32_t playerId : attached) SendReliable(playerId, EndNotice());
}

// A player whose line has gone is sent nothing.
void HostedMatch::SendReliable(int32_t actor, ByteView message) {
    if (const auto line = _lines.find(actor); line != _lines.end()) line->second->SendReliable(message);
}

void HostedMatch::SendDatagram(int32_t actor, ByteView message) {
    if (const auto line = _lines.find(actor); line != _lines.end()) line->second->SendDatagram(message);
}

}  // namespace korvalen::server
