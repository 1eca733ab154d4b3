#pragma once

#include <map>
#include <optional>

#include "protocol/rooms/room_notices.h"
#include "server/rooms/room_limits.h"

namespace korvalen::server {

class Peer;

// One room and the rules of who may be in it and change it. It tells its active members of every change.
// Times are the clock's seconds.
class HostedRoom {
public:
    using UserIds = std::vector<protocol::UserId>;

    static bool Allows(const RoomLimits& limits, const protocol::rooms::Enter& request);

    HostedRoom(std::string name, const protocol::RoomOptions& options, const RoomLimits& limits);

    const protocol::Room& State() const { return _room; }
    bool HasActiveMembers() const { return !_peers.empty(); }
    bool IsInactiveMember(const protocol::UserId& user) const;
    bool IsOfferedTo(const protocol::RoomFilter& filter) const;

    // Why a newcomer, who asks to keep places for some companions, cannot join. Only a newcomer who will be the
    // master has places kept; anyone else's companions are not counted.
    std::optional<protocol::RoomError> ObstacleTo(const protocol::UserId& user, const UserIds& companions) const;
    // Whether the user and all the companions fit, whether places would be kept for them or not.
    bool HasPlacesFor(const protocol::UserId& user, const UserIds& companions) const;
    // Neither taken nor kept for anyone.
    int32_t FreePlaces() const;

    // Both return the player's id. The peer must stay until the player is deactivated or removed.
    int32_t Join(Peer& peer, const protocol::UserId& user, const UserIds& companions, double now);
    int32_t Rejoin(Peer& peer, const protocol::UserId& user);

    // The player keeps the place for the room's player time-to-live.
    void Deactivate(int32_t playerId, double now);
    void Remove(int32_t playerId, double now);
    // And the places kept for users who have not come within the join time-out. Whether there were any.
    bool RemoveExpiredPlayers(double now);
    bool HasExpired(double now) const { return _room.players.empty() && now >= _emptySince + _emptyRoomTtl; }

    bool IsMaster(int32_t playerId) const;
    void Write(int32_t writerId, const protocol::rooms::RoomChange& change);
    void RaiseEvent(int32_t senderId, const protocol::rooms::RaiseEvent& event);

private:
    void Activate(Peer& peer, int32_t playerId, bool hasCreated);
    void Release(int32_t playerId);
    bool MayWrite(int32_t writerId, const protocol::rooms::RoomChange& change) const;
    int32_t Places() const;
    const UserIds& KeptFor(const UserIds& companions) const;
    UserIds ExpectedWith(const protocol::UserId& user, const UserIds& companions) const;
    void Broadcast(const protocol::rooms::Notice& notice, int32_t exceptId = protocol::kNoPlayerId) const;

    const RoomLimits& _limits;
    protocol::Room _room;
    double _playerTtl;
    double _emptyRoomTtl;
    double _emptySince = 0;
    int32_t _lastPlayerId = 0;
    std::map<int32_t, Peer*> _peers;
    std::map<int32_t, double> _inactiveUntil;
    // A place is kept until its user comes, the player who asked for it is gone, or the join time-out has passed.
    struct Expectation {
        int32_t askerId;
        double until;
    };
    std::map<protocol::UserId, Expectation> _expected;
};

}  // namespace korvalen::server
