/*
 * Receive files what players send under their seats, and Advance confirms the ticks that are due
 * from what has been filed, then sends them. Deadlines are computed from _startedAt and the number
 * of confirmed ticks, so moving _startedAt moves all that follow. A seat belongs to a user and
 * outlasts its connection, which is the feed; without a feed it stays in the list, flagged absent,
 * until its user joins again.
 */
#include "lockstep/relay/relay.h"

#include <algorithm>

namespace korvalen::lockstep {
namespace {

// With the rest of the message, sealing and the IP and UDP headers, this keeps a player under 12 KB/s.
constexpr size_t kNewestTicksSize = 120;
constexpr int32_t kMaxRepeatedTicks = 8;

// A server that has been held up for longer resumes where it stopped rather than skip play.
constexpr double kMaxOverdueSeconds = 1;

// Counted on top of its bytes, so that empty player data is not free.
constexpr size_t kPlayerDataOverhead = 64;

int32_t ToTicks(double seconds) {
    return static_cast<int32_t>(seconds * kTickRate);
}

}  // namespace

Relay::Relay(RelayTransport& transport, RelaySettings settings)
    : _transport(transport), _settings(settings), _history(settings.maxHistoryBytes) {
    // Join never adds more than kMaxSeats, so the vector does not reallocate and references to
    // seats stay valid.
    _seats.reserve(kMaxSeats);
}

bool Relay::Receive(const RelaySender& sender, ByteView message, double now) {
    std::optional<PeerMessage> decoded = DecodePeerMessage(message);
    if (!decoded) return false;

    Seat* seat = FindSeat(sender.actor);
    if (const auto* request = std::get_if<JoinRequest>(&*decoded)) {
        Join(sender, *request, now);
    } else if (std::holds_alternative<LeaveRequest>(*decoded)) {
        Disconnect(sender.actor);
    } else if (seat && _startedAt) {
        if (const auto* input = std::get_if<InputReport>(&*decoded)) AcceptInput(*seat, *input, now);
        if (auto* player = std::get_if<PlayerDataRequest>(&*decoded)) AcceptPlayerData(*seat, std::move(player->data));
        if (const auto* checksum = std::get_if<ChecksumReport>(&*decoded)) AcceptChecksum(*seat, *checksum);
    }
    return true;
}

void Relay::Disconnect(int32_t actor) {
    if (Seat* seat = FindSeat(actor)) {
        seat->feed.reset();
        // ConfirmTick stops taking input for the seat from the next tick on.
        seat->presentThrough = 0;
    }
}

void Relay::Advance(double now) {
    const std::optional<double> deadline = NextDeadline();
    if (!deadline || now < *deadline) return;
    if (!_startedAt) {
        // The time that the host chose, unless the players kept the start back past it.
        const bool keepsTime = _startAt && now - *_startAt < 1.0 / kTickRate;
        return Start(keepsTime ? *_startAt : now);
    }

    // After a stall of three seconds the start moves three seconds later, so the next tick is due
    // just now and play goes on from there. A shorter delay is caught up by the loop below.
    if (now - *deadline > kMaxOverdueSeconds) *_startedAt += now - *deadline;
    do {
        ConfirmTick();
    } while (DeadlineOf(ConfirmedTicks() + 1) <= now);
    // Sent once after the loop, however many ticks were caught up.
    SendTicks();
}

std::optional<double> Relay::NextDeadline() const {
    if (_startedAt) return DeadlineOf(ConfirmedTicks() + 1);
    if (!_firstJoinAt) return std::nullopt;

    // Only connected seats count, so a player who leaves before the start can bring the wait back.
    const auto joined = std::ranges::count_if(_seats, [](const Seat& seat) { return seat.feed.has_value(); });
    const double ready = *_firstJoinAt + (joined >= _expectedPlayers ? 0 : _settings.startWaitSeconds);
    return _startAt ? std::max(ready, *_startAt) : ready;
}

bool Relay::IsReadyToStart(double now) const {
    const std::optional<double> deadline = NextDeadline();
    return !_startedAt && !_startAt && deadline && now >= *deadline;
}

bool Relay::HasSeat(std::string_view userId) const {
    return std::ranges::find(_seats, userId, &Seat::userId) != _seats.end();
}

Relay::Seat* Relay::FindSeat(int32_t actor) {
    const auto found =
        std::ranges::find_if(_seats, [&](const Seat& seat) { return seat.feed && seat.feed->Actor() == actor; });
    return found == _seats.end() ? nullptr : &*found;
}

void Relay::Join(const RelaySender& sender, const JoinRequest& request, double now) {
    // For a user without a seat the index is one past the last, where a new seat would go.
    const auto index = static_cast<size_t>(std::ranges::find(_seats, sender.userId, &Seat::userId) - _seats.begin());
    const bool isOverLimit = index == _seats.size() && std::ssize(_seats) >= sender.seatLimit;
    if (index >= request.seatCount || isOverLimit) return Refuse(sender.actor, Refusal::Reason::NoFreeSeat);
    // A joining player simulates from tick 1, so the history must still reach back that far.
    if (_history.HasForgotten(1)) return Refuse(sender.actor, Refusal::Reason::HistoryGone);

    // An actor holds one feed at most, or FindSeat could return the wrong seat.
    Disconnect(sender.actor);
    if (index == _seats.size()) _seats.emplace_back().userId = sender.userId;
    Seat& seat = _seats[index];
    // This also replaces the feed of the user's earlier connection, whose actor then no longer
    // finds the seat.
    seat.feed.emplace(_transport, _history, sender.actor);
    seat.inbox = InputInbox(request.heldButtons);
    // A bot keeps driving until the player has caught up and sends input.
    seat.presentThrough = 0;

    if (!_firstJoinAt) _firstJoinAt = now;
    // Those who join before the start are welcomed by Start.
    if (_startedAt) SendWelcome(seat);
}

void Relay::Refuse(int32_t actor, Refusal::Reason reason) {
    _transport.SendReliable(actor, Encode(Refusal{reason}));
    Disconnect(actor);
}

void Relay::SendWelcome(const Seat& seat) {
    _transport.SendReliable(seat.feed->Actor(), Encode(Welcome{IndexOf(seat), ConfirmedTicks()}));
    // The game data of past ticks is replayed too, since the joiner goes through those ticks from
    // the beginning.
    for (const Bytes& notice : _playerDataNotices) _transport.SendReliable(seat.feed->Actor(), notice);
}

void Relay::Start(double now) {
    _startedAt = now;
    for (Seat& seat : _seats) {
        if (!seat.feed) continue;
        // Ticks count from the start, so this many seconds is also the number of the last tick
        // granted for loading.
        seat.presentThrough = ToTicks(_settings.loadingSeconds);
        SendWelcome(seat);
    }
}

void Relay::AcceptInput(Seat& seat, const InputReport& report, double now) {
    if (seat.inbox.Accept(report, ConfirmedTicks() + 1)) {
        // Until its player data is in, the game is still loading the match.
        const int32_t floor = seat.playerDataBytes == 0 ? seat.presentThrough : 0;
        // By the default settings, an input two seconds in leaves a seat without player data
        // present until ten seconds; once it has sent some, until 3.5.
        seat.presentThrough = std::max(floor, ConfirmedTicks() + ToTicks(_settings.silenceSeconds));
    }
    // Going through a 64-bit integer makes the milliseconds wrap around at 32 bits instead of
    // overflowing in the conversion.
    const auto arrivedAtMs = static_cast<uint32_t>(static_cast<int64_t>((now - *_startedAt) * 1000));
    // Even a report without a newer input is acknowledged, as it may carry presses or news of
    // received ticks.
    seat.feed->Acknowledge(report, arrivedAtMs, seat.inbox.NewestPressTick());
}

void Relay::AcceptPlayerData(Seat& seat, Bytes data) {
    const size_t total = seat.playerDataBytes + data.size() + kPlayerDataOverhead;
    // By the default settings a seat can send 1024 empty messages, at 64 bytes each, before the
    // next is dropped.
    if (total > _settings.maxPlayerDataBytes) return;
    seat.playerDataBytes = total;
    // Data that comes before the next tick replaces what is pending, but both count towards the
    // limit.
    seat.pendingData = WithActorNumber(std::move(data), seat.feed->Actor());
}

void Relay::AcceptChecksum(const Seat& seat, const ChecksumReport& report) {
    // A tick from the future would also take over its slot in the ledger and shut out reports for
    // earlier ticks there.
    if (report.tick > ConfirmedTicks()) return;
    if (const std::optional<DesyncNotice> notice = _checksums.Add(IndexOf(seat), report)) Broadcast(Encode(*notice));
}

void Relay::ConfirmTick() {
    const int32_t tick = ConfirmedTicks() + 1;
    ConfirmedTick confirmed;
    for (Seat& seat : _seats) {
        // An absent seat keeps the default controls, flagged PlayerNotPresent.
        if (tick <= seat.presentThrough) confirmed.seats[IndexOf(seat)] = seat.inbox.Take(tick);
        if (seat.pendingData) {
            confirmed.seatsWithData |= static_cast<uint8_t>(1 << IndexOf(seat));
            PublishPlayerData(seat, tick);
        }
    }
    _history.Append(confirmed);
}

void Relay::PublishPlayerData(Seat& seat, int32_t tick) {
    // Kept as encoded, so that SendWelcome can give later joiners the same bytes.
    _playerDataNotices.push_back(Encode(PlayerDataNotice{tick, IndexOf(seat), std::move(*seat.pendingData)}));
    seat.pendingData.reset();
    Broadcast(_playerDataNotices.back());
}

void Relay::SendTicks() {
    const int32_t newest = ConfirmedTicks();
    int32_t first = newest;
    for (const Seat& seat : _seats) {
        if (seat.feed) first = std::min(first, seat.feed->ReceivedThrough() + 1);
    }
    // With newest 100 and the slowest player at 95, ticks 96 to 100 are packed. With the slowest
    // at 40, it is 93 to 100.
    first = std::max(first, newest - kMaxRepeatedTicks + 1);

    const Bytes newestTicks = _history.PackRecent(first, newest, kNewestTicksSize);
    for (Seat& seat : _seats) {
        // Refuse resets the feed but leaves the list of seats as it is, so the loop can go on.
        if (seat.feed && !seat.feed->Send(newestTicks)) Refuse(seat.feed->Actor(), Refusal::Reason::HistoryGone);
    }
}

void Relay::Broadcast(ByteView message) {
    for (const Seat& seat : _seats) {
        if (seat.feed) _transport.SendReliable(seat.feed->Actor(), message);
    }
}

}  // namespace korvalen::lockstep
