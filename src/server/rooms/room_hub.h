#pragma once

#include <set>
#include <unordered_map>

#include "base/event.h"
#include "server/host/peer.h"
#include "server/rooms/room_directory.h"
#include "server/rooms/room_session.h"

namespace korvalen::server {

class Tickets;

// The room network of one region, apart from sockets and timers: who is connected, and what their commands do.
// A user has one connection; a new one replaces the old, which the server may not yet know to be dead.
class RoomHub {
public:
    // Every match on the hub's own thread.
    RoomHub(protocol::Region region, const Tickets& tickets, const Clock& clock, DatagramSender sender,
            RoomLimits limits = {});
    // Matches spread over these.
    RoomHub(protocol::Region region, const Tickets& tickets, const Clock& clock, MatchLanes matches,
            RoomLimits limits = {});

    // Throws MalformedMessage for a command that no honest client sends.
    void Receive(Peer& peer, const protocol::rooms::Command& command);
    void ReceiveDatagram(const protocol::Address& sender, ByteView datagram);
    void Disconnect(const Peer& peer);

    // Does what is due for the rooms and the matches on the hub's thread, and returns the seconds until it should be
    // called again.
    double Advance();

    // Past what its network threads carry, or holding as many rooms as it may: it then makes no new room.
    bool IsFull() const { return _directory.IsFull() || _matches.IsFull(); }

    // What follows is for the directory that the servers of one database share, which stands between the router and
    // the hub.

    // Null until the peer's Hello has been welcomed.
    const RoomSession* FindSession(const Peer& peer) const;
    bool HoldsRoom(const std::string& version, const std::string& name) const;
    // A named room that this server does not hold, which may be another server's.
    bool MayBeElsewhere(const Peer& peer, const protocol::rooms::Enter& request) const;
    // A random join that no room of this server would take, which another server's may.
    bool FindsNoRandomHere(const Peer& peer, const protocol::rooms::Enter& request) const;
    // An Enter that would make a room, which this server refuses as full and another may make.
    bool IsRefusedAsFull(const Peer& peer, const protocol::rooms::Enter& request) const;
    protocol::Region ServedRegion() const { return _region; }
    // These answer for the directory, and throw MalformedMessage where Receive would.
    void Redirect(const Peer& peer, const protocol::rooms::Enter& request, const protocol::ServerEntry& server);
    void Refuse(const Peer& peer, const protocol::rooms::Enter& request, protocol::RoomError error);
    // Takes one of the peer's costly commands, and throws MalformedMessage once they are spent.
    void Charge(const Peer& peer) { Charge(SessionOf(peer)); }
    // Among this server's sessions. Only the places of the user, of the users known to the user, and of the masters of
    // the hidden room that the user was last in are told; the others read as offline.
    protocol::rooms::FriendsFound LocateFriends(const Peer& peer, const protocol::rooms::FindFriends& request,
                                                const std::set<protocol::UserId>& known) const;
    // Those of the request's users whom the user may find as the masters of that room, here or at another server.
    std::set<protocol::UserId> FollowedMasters(const Peer& peer, const protocol::rooms::FindFriends& request) const;

    std::vector<const RoomSession*> Sessions() const;
    // By version and name.
    std::vector<std::pair<std::string, std::string>> RoomNames() const { return _directory.Names(); }

    // Each is raised after its change. A user has connected, or entered or left a room, as the session tells.
    Event<const RoomSession&> userPlaced;
    Event<const protocol::UserId&> userGone;
    // By version and name.
    Event<const std::string&, const std::string&> roomClosed;
    // A room's members, places, settings or properties may have changed, and it is still open. By version.
    Event<const std::string&, const HostedRoom&> roomChanged;
    // IsFull() has changed, as the hub's beat found.
    Event<bool> fullnessChanged;

private:
    void Greet(Peer& peer, const protocol::rooms::Hello& hello);
    void Charge(RoomSession& session) const;

    void Handle(RoomSession& session, const protocol::rooms::Hello& hello);
    void Handle(RoomSession& session, const protocol::rooms::Ping& ping);
    void Handle(RoomSession& session, const protocol::rooms::Enter& request);
    void Handle(RoomSession& session, const protocol::rooms::Leave& leave);
    void Handle(RoomSession& session, const protocol::rooms::FindFriends& request);
    void Handle(RoomSession& session, const protocol::rooms::Write& write);
    void Handle(RoomSession& session, const protocol::rooms::Kick& kick);
    void Handle(RoomSession& session, const protocol::rooms::RaiseEvent& event);
    void Handle(RoomSession& session, const protocol::rooms::OpenLink& open);
    void Handle(RoomSession& session, const protocol::rooms::CloseLink& close);
    void Handle(RoomSession& session, const protocol::rooms::LinkMessage& message);

    // Tells the room's match, and whoever watches the rooms when the room itself may have changed.
    void NoteChange(const std::string& version, const std::string& name, bool mayChangeRoom);
    void NoteChange(const std::string& version, ListedRoom& listed, bool mayChangeRoom);
    static void RefreshMatch(ListedRoom& listed);

    std::optional<protocol::RoomError> TryEnter(RoomSession& session, const protocol::rooms::Enter& request);
    std::optional<protocol::RoomError> TryCreate(RoomSession& session, const protocol::rooms::Enter& request);

    // Out of the room for good, as a Leave would take it.
    void Dismiss(RoomSession& session);
    enum class Departure { ForGood, KeepingThePlace };
    void Depart(RoomSession& session, Departure departure);

    RoomSession* FindSession(const protocol::UserId& user) const;
    // Throws MalformedMessage for a peer without one.
    RoomSession& SessionOf(const Peer& peer) const;

    protocol::Region _region;
    const Tickets& _tickets;
    const Clock& _clock;
    RoomLimits _limits;
    MatchLanes _matches;
    RoomDirectory _directory;
    std::unordered_map<PeerId, std::unique_ptr<RoomSession>> _sessions;
    std::unordered_map<protocol::UserId, RoomSession*> _sessionsByUser;
    double _nextSweep = 0;
    bool _wasFull = false;
    bool _heldMostRooms = false;
};

}  // namespace korvalen::server
