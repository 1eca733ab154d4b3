#pragma once

#include <functional>
#include <map>
#include <vector>

#include "lockstep/relay/relay.h"
#include "protocol/identity.h"
#include "protocol/rooms/room.h"
#include "server/rooms/room_limits.h"

namespace korvalen::server {

class MatchLine;

struct LineAllowance {
    RateLimiter datagrams;
    RateLimiter relayedBytes;
};

// What a match knows of its room, as the room last told it: the match may run on another thread than the room.
struct MatchRoster {
    struct Member {
        int32_t id = protocol::kNoPlayerId;
        protocol::UserId userId;
        bool isInactive = false;

        bool operator==(const Member&) const = default;
    };

    static MatchRoster Of(const protocol::Room& room);
    bool IsOf(const protocol::Room& room) const;

    const Member* Find(int32_t id) const;

    int32_t maxPlayers = 0;
    std::vector<Member> players;

    bool operator==(const MatchRoster&) const = default;
};

// The relay of one room's match, and the lines of the players who are attached to it. It lives on one thread from its
// start to its end, and hears of its room's players from the room's thread.
class HostedMatch final : private lockstep::RelayTransport {
public:
    HostedMatch(MatchRoster roster, const RoomLimits& limits)
        : _roster(std::move(roster)), _limits(limits), _relay(*this) {}

    void SetRoster(MatchRoster roster) { _roster = std::move(roster); }

    // What the player's datagrams and reliable sends may use up, which a new line of the same player takes over.
    LineAllowance& AllowanceOf(int32_t playerId, double now);

    void Attach(int32_t playerId, MatchLine& line) { _lines[playerId] = &line; }
    // Nothing more is sent to the player. A line may go while the relay sends, as a send can drop a connection; the
    // relay, which takes no call then, hears of it once it is done.
    void Detach(int32_t playerId);

    // False for a malformed message.
    bool Receive(int32_t playerId, ByteView message, double now);

    // Sends the ticks that are due, and tells when the next is. A match whose ticks are ready to begin asks startTime
    // when they are to, given the time now.
    std::optional<double> Advance(double now, const std::function<double(double)>& startTime = {});
    // As the last Advance told.
    std::optional<double> DueAt() const { return _dueAt; }
    // Whether its ticks have begun.
    bool IsTicking() const { return _relay.ConfirmedTicks() > 0; }
    // When its ticks began, or are to, once that is known.
    std::optional<double> StartedAt() const { return _relay.StartedAt(); }

    // After a fault of its own, from which the relay cannot be trusted to go on: its players are refused, and so is
    // anyone who asks for a seat later. The room goes on without a match.
    void End();

private:
    int SeatLimitFor(int32_t playerId) const;

    void SendReliable(int32_t actor, ByteView message) override;
    void SendDatagram(int32_t actor, ByteView message) override;

    MatchRoster _roster;
    RoomLimits _limits;
    std::map<int32_t, MatchLine*> _lines;
    std::map<int32_t, LineAllowance> _allowances;
    lockstep::Relay _relay;
    bool _isAdvancing = false;
    std::vector<int32_t> _detachedMeanwhile;
    bool _hasEnded = false;
    std::optional<double> _dueAt;
};

}  // namespace korvalen::server
