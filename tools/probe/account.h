#pragma once

#include "platform/backend/backend_client.h"
#include "platform/rooms/room_network.h"
#include "probe/bench.h"

namespace korvalen::probe {

// An account that the probe makes for itself, in its service room, through the game's own client.
class Account {
public:
    // Throws unless the server registers it.
    explicit Account(Bench& bench);

    const protocol::UserId& Id() const { return _backend.ConnectUserId(); }
    RoomAuthentication ForRooms() const { return {Id(), _backend.LoginTicket()}; }
    const Credentials& Login() const { return _credentials; }

    // Throws unless the two become friends.
    void Befriend(Account& other);
    // Leaves a notice of the kind for the receiver, as a friend's game does.
    void Notify(const Account& receiver, const std::string& kind, FailureHandler onFailure);

    // What the account's service room tells it.
    Event<const protocol::ServiceMessage&>& Heard() { return _backend.messageReceived; }

private:
    bool Send(protocol::ServiceMessage message);

    Bench& _bench;
    Credentials _credentials;
    FixedServerDirectory _directory;
    BackendClient _backend;
};

}  // namespace korvalen::probe
