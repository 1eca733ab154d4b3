#pragma once

#include <unordered_map>

#include "server/host/peer.h"
#include "server/rooms/room_directory.h"
#include "server/rooms/room_session.h"

namespace korvalen::server {

class Tickets;

// The room network of one region, apart from sockets and timers: who is connected, and what their commands do.
// A user has one connection; a new one replaces the old, which the server may not yet know to be dead.
class RoomHub {
public:
    RoomHub(protocol::Region region, const Tickets& tickets, const Clock& clock, DatagramSender sender,
            RoomLimits limits = {});

    // Throws MalformedMessage for a command that no honest client sends.
    void Receive(Peer& peer, const protocol::rooms::Command& command);
    void ReceiveDatagram(const protocol::Address& sender, ByteView datagram) const;
    void Disconnect(const Peer& peer);

    // Does what is due, and returns the seconds until it should be called again.
    double Advance();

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

    std::optional<protocol::RoomError> TryEnter(RoomSession& session, const protocol::rooms::Enter& request);
    std::optional<protocol::RoomError> TryCreate(RoomSession& session, const protocol::rooms::Enter& request);

    enum class Departure { ForGood, KeepingThePlace };
    void Depart(RoomSession& session, Departure departure);

    RoomSession* FindSession(const protocol::UserId& user) const;

    protocol::Region _region;
    const Tickets& _tickets;
    const Clock& _clock;
    RoomLimits _limits;
    MatchHost _matches;
    RoomDirectory _directory;
    std::unordered_map<PeerId, std::unique_ptr<RoomSession>> _sessions;
    std::unordered_map<protocol::UserId, RoomSession*> _sessionsByUser;
    double _nextSweep = 0;
};

}  // namespace korvalen::server
