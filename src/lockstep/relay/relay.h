#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lockstep/relay/checksum_ledger.h"
#include "lockstep/relay/input_inbox.h"
#include "lockstep/relay/relay_transport.h"
#include "lockstep/relay/tick_feed.h"
#include "lockstep/relay/tick_history.h"

namespace korvalen::lockstep {

struct RelaySettings {
    // How long the first player to join waits for the other expected ones.
    double startWaitSeconds = 8;

    // A seat is flagged absent after this long without an input, or the longer time while the match is still loading.
    double silenceSeconds = 1.5;
    double loadingSeconds = 10;

    // Half an hour of six restless sticks. A run that outgrows it goes on, but can no longer be rejoined.
    size_t maxHistoryBytes = 4 << 20;

    // What one seat may send as player data over the whole run.
    size_t maxPlayerDataBytes = 64 << 10;
};

// Who a message is from, as the transport has proved it.
struct RelaySender {
    int32_t actor = 0;
    std::string_view userId;    // A user keeps one seat for the whole run.
    int seatLimit = kMaxSeats;  // A user without a seat gets none once this many are taken.
};

// The server's side of one run: a match and its rematches. It owns the clock and confirms each tick at its deadline
// with whatever input has come, so that no player can stall the others. It does not simulate.
//
// It knows no sockets and no clock: `now` is in seconds and never goes back. It belongs to one thread. The run goes on,
// even with every seat absent, until the relay is destroyed.
class Relay {
public:
    explicit Relay(RelayTransport& transport, RelaySettings settings = {});
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    // The run starts once this many players have joined it, or the wait is over. Keep it at the number in the room.
    void SetExpectedPlayers(int count) { _expectedPlayers = count; }

    // Takes a message of either kind from a player's PeerLink. False, with nothing changed, if it is malformed.
    bool Receive(const RelaySender& sender, ByteView message, double now);

    // The player's connection is gone. The seat is absent until its user joins again.
    void Disconnect(int32_t actor);

    // Confirms and sends every tick that is due.
    void Advance(double now);

    // When Advance next has work; nothing until somebody joins. Any of the calls above may bring it forward.
    std::optional<double> NextDeadline() const;

    // Whether the run would start at this Advance: it has not, no time was chosen for it, and its players are in or
    // the wait is over.
    bool IsReadyToStart(double now) const;
    // The run starts at this time rather than at the Advance that finds it ready, and keeps its ticks in step with it.
    // A host of many runs spreads their ticks over the time of one, so that not all of them fall due at once.
    void StartAt(double time) { _startAt = time; }
    // When the ticks began, or are to, once that is known.
    std::optional<double> StartedAt() const { return _startedAt ? _startedAt : _startAt; }

    bool HasSeat(std::string_view userId) const;
    int32_t ConfirmedTicks() const { return _history.NewestTick(); }

private:
    struct Seat {
        std::string userId;
        std::optional<TickFeed> feed;  // While connected.
        InputInbox inbox;
        int32_t presentThrough = 0;
        std::optional<Bytes> pendingData;
        size_t playerDataBytes = 0;
    };

    Seat* FindSeat(int32_t actor);
    uint8_t IndexOf(const Seat& seat) const { return static_cast<uint8_t>(&seat - _seats.data()); }
    double DeadlineOf(int32_t tick) const { return *_startedAt + static_cast<double>(tick) / kTickRate; }

    void Join(const RelaySender& sender, const JoinRequest& request, double now);
    void Refuse(int32_t actor, Refusal::Reason reason);
    void SendWelcome(const Seat& seat);
    void Start(double now);

    void AcceptInput(Seat& seat, const InputReport& report, double now);
    void AcceptPlayerData(Seat& seat, Bytes data);
    void AcceptChecksum(const Seat& seat, const ChecksumReport& report);

    void ConfirmTick();
    void PublishPlayerData(Seat& seat, int32_t tick);
    void SendTicks();
    void Broadcast(ByteView message);

    RelayTransport& _transport;
    RelaySettings _settings;
    int _expectedPlayers = 1;
    std::optional<double> _firstJoinAt;
    std::optional<double> _startAt;
    std::optional<double> _startedAt;

    std::vector<Seat> _seats;
    TickHistory _history;
    std::vector<Bytes> _playerDataNotices;
    ChecksumLedger _checksums;
};

}  // namespace korvalen::lockstep
