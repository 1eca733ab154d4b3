/*
 * Connects a lockstep relay with the lines of one room's players. Messages come in through
 * Receive, which takes the sender's user id from the roster, and go out through SendReliable and
 * SendDatagram, which the relay calls back. Advance drives the ticks, and Detach shares a flag
 * with it to put off calls into a busy relay. After End the relay is left alone and join requests
 * are refused here.
 */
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

MatchRoster MatchRoster::Of(const protocol::Room& room) {
    MatchRoster roster{.maxPlayers = room.settings.maxPlayers};
    roster.players.reserve(room.players.size());
    for (const protocol::RoomPlayer& player : room.players) {
        roster.players.push_back({player.id, player.userId, player.isInactive});
    }
    return roster;
}

// Compares the fields that Of copies, without building a roster, so a field added to one belongs
// in the other too. Order counts: the same members in another order do not match.
bool MatchRoster::IsOf(const protocol::Room& room) const {
    const auto isSame = [](const Member& member, const protocol::RoomPlayer& player) {
        return member.id == player.id && member.userId == player.userId && member.isInactive == player.isInactive;
    };
    return maxPlayers == room.settings.maxPlayers && std::ranges::equal(players, room.players, isSame);
}

// The pointer leads into the roster's own vector, so it must not be kept across a SetRoster.
const MatchRoster::Member* MatchRoster::Find(int32_t id) const {
    const auto found = std::ranges::find(players, id, &Member::id);
    return found == players.end() ? nullptr : &*found;
}

// `now` matters only on a player's first call. Detach leaves the entry in place, and a reference
// to it stays valid while other players are added.
LineAllowance& HostedMatch::AllowanceOf(int32_t playerId, double now) {
    const auto found = _allowances.find(playerId);
    if (found != _allowances.end()) return found->second;
    return _allowances.emplace(playerId, LineAllowance{{_limits.datagrams, now}, {_limits.relayedBytes, now}})
        .first->second;
}

void HostedMatch::Detach(int32_t playerId) {
    // The line goes first, so that whatever the relay still sends to this player finds none.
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
    const MatchRoster::Member* player = _roster.Find(playerId);
    // A message from someone the roster does not name is dropped, but does not count as malformed.
    if (!player) return true;
    lockstep::RelaySender sender{playerId, player->userId};
    if (!_relay.HasSeat(sender.userId)) sender.seatLimit = SeatLimitFor(playerId);
    return _relay.Receive(sender, message, now);
}

// A seat is never given back, so latecomers who come and go could use up those of members who are still loading.
int HostedMatch::SeatLimitFor(int32_t playerId) const {
    // Lower ids joined earlier and go first. With 4 places and members 1, 2 and 3, of whom none
    // has a seat, player 3 gets the limit 4 - 2 = 2; once player 1 is seated, it is 3.
    const auto isWaitingAhead = [&](const MatchRoster::Member& other) {
        return other.id < playerId && !_relay.HasSeat(other.userId);
    };
    const int places = _roster.maxPlayers > 0 ? _roster.maxPlayers : lockstep::kMaxSeats;
    return places - static_cast<int>(std::ranges::count_if(_roster.players, isWaitingAhead));
}

std::optional<double> HostedMatch::Advance(double now, const std::function<double(double)>& startTime) {
    if (_hasEnded) return std::nullopt;
    // The roster can still change before the first tick, so the number of active players is passed
    // on anew at each call.
    if (_relay.ConfirmedTicks() == 0) {
        const auto active = std::ranges::count(_roster.players, false, &MatchRoster::Member::isInactive);
        _relay.SetExpectedPlayers(static_cast<int>(active));
        if (startTime && _relay.IsReadyToStart(now)) _relay.StartAt(startTime(now));
    }
    // The room may close from here on.
    _isAdvancing = true;
    _relay.Advance(now);
    _isAdvancing = false;
    for (const int32_t playerId : std::exchange(_detachedMeanwhile, {})) _relay.Disconnect(playerId);
    // Asked for after the delayed disconnects, so that the deadline takes them into account.
    _dueAt = _relay.NextDeadline();
    return _dueAt;
}

void HostedMatch::End() {
    _hasEnded = true;
    _detachedMeanwhile.clear();
    // The ids are copied because a send can drop a connection, and Detach would then erase from
    // _lines during the loop. SendReliable looks each line up again and passes over those that
    // have gone.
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
