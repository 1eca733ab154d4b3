#pragma once

#include <deque>
#include <map>

#include "server/cluster/heartbeat.h"
#include "server/rooms/folded_writes.h"
#include "server/rooms/room_hub.h"
#include "server/rooms/room_table.h"
#include "server/storage/storage.h"

namespace korvalen::server {

// Stands between the router and the hub, and keeps the rooms and users of this server in the database that servers
// share: an Enter of a room that this server does not hold first claims the name, or looks for the server that holds
// it, and a look-up of friends asks there which of the users are the asker's friends, and where those who are not here
// are. While another server of the region is up, the rooms that this one offers to random joins are written there too,
// and a random join that no room here takes is sent to the other server's oldest room on the same terms, if there is
// one. A session's commands wait, in order, behind its own Enter or look-up on the database; a session in a room never
// waits, and neither does anyone else. While the server is full, a game that would make a room is sent to the server
// that holds its name, if one does, or else to another server of the region that has said it has room, and is refused
// as full when there is none. Network thread only.
class RoomRegistry {
public:
    RoomRegistry(RoomHub& hub, Storage& storage, Heartbeat& heartbeat, protocol::EventLoop& loop, std::string serverId);

    // Throws MalformedMessage, as the hub does.
    void Receive(Peer& peer, const protocol::rooms::Command& command);
    void Disconnect(const Peer& peer);

private:
    // Behind a look-up; the peer stays while this does.
    struct Waiting {
        Peer* peer;
        std::deque<protocol::rooms::Command> commands;
    };

    void Dispatch(Peer& peer, const protocol::rooms::Command& command);
    void LookUpRoom(Peer& peer, const protocol::rooms::Enter& request);
    bool MayMakeElsewhere(const Peer& peer, const protocol::rooms::Enter& request) const;
    bool MayLookElsewhere(const Peer& peer, const protocol::rooms::Enter& request) const;
    void LookUpRandom(Peer& peer, const protocol::rooms::Enter& request);
    void LookUpServerWithRoom(Peer& peer, const protocol::rooms::Enter& request);
    void Settle(PeerId id, const protocol::rooms::Enter& request, const std::optional<protocol::ServerEntry>& holder);
    void RefuseForNow(PeerId id, const protocol::rooms::Enter& request);
    void EndClaim(const RoomName& room);
    void LookUpFriends(Peer& peer, const protocol::rooms::FindFriends& request);
    void Resume(PeerId id);
    // Null once the peer has gone.
    Peer* WaitingPeer(PeerId id) const;
    // For what follows a look-up, which no router guards: an error ends the peer's connection.
    void Guarded(Peer* peer, const std::function<void(Peer&)>& work);

    // Where the user is, or that they are gone.
    void WritePlace(const protocol::UserId& user, const std::optional<RoomUser>& place,
                    const std::function<void()>& onEnd);
    void Record(
        std::function<void(Transaction&)> work, const std::function<void()>& onEnd = [] {},
        Storage::Access access = Storage::Access::Write);
    void Release(const RoomName& room);
    void Renew();
    void WriteFullness(const std::string& server, const std::optional<bool>& isFull,
                       const std::function<void()>& onEnd);

    // Another server of this one's region is up, as the last beat found.
    bool HasNeighbours() const;
    void Offer(const RoomName& room, std::optional<RoomOffer> offer);
    void WriteOfferSoon(const RoomName& room, std::optional<RoomOffer> offer);
    void WriteOffer(const RoomName& room, const std::optional<RoomOffer>& offer, const std::function<void()>& onEnd);
    // Once another server of the region has come.
    void PublishOffers();

    RoomHub& _hub;
    Storage& _storage;
    const Heartbeat& _heartbeat;
    std::string _serverId;
    std::map<PeerId, Waiting> _waiting;
    // Claims on their way, which a room's closing must not undo.
    std::map<RoomName, int> _claiming;
    FoldedWrites<protocol::UserId, RoomUser> _placing;
    // The rooms that are offered to random joins now, which the database has once their writes are done.
    std::map<RoomName, RoomOffer> _offered;
    FoldedWrites<RoomName, RoomOffer> _offering;
    // Whether this server is full, for the others of the region, by its id.
    FoldedWrites<std::string, bool> _fullness;
    // Until then, no row of this server's offers can be in the database.
    bool _hasOffered = false;
    bool _isRenewing = false;
    protocol::Timer _timer;
    Lifetime _lifetime;
};

}  // namespace korvalen::server
