#pragma once

#include <map>
#include <set>

#include "server/host/router.h"
#include "server/players/user.h"
#include "server/storage/transaction.h"

namespace korvalen::server {

// Who is logged in on each of this server's connections, and on which of them that user is online. A user may be
// online on several, as when a game has come back before its old connection was missed. Network thread only.
//
// It is also the courier of a server that stands alone.
class Sessions final : public Courier {
public:
    explicit Sessions(Router& router);

    // Replaces the connection's earlier login.
    void LogIn(const Peer& peer, User user);
    void LogOut(const Peer& peer);

    // The only source of who is asking. Throws a Refusal without a login to that realm.
    const User& UserOf(const Peer& peer, Realm realm) const;

    // Both need a login.
    void GoOnline(Peer& peer);
    void GoOffline(const Peer& peer);

    std::set<protocol::UserId> OnlineUsers() const;

    void Deliver(const Letter& letter) override;

    // The user's last connection has gone offline.
    Event<const protocol::UserId&> wentOffline;

private:
    std::map<PeerId, User> _users;
    std::map<protocol::UserId, std::map<PeerId, Peer*>> _online;
    Lifetime _lifetime;
};

}  // namespace korvalen::server
