#pragma once

#include "server/accounts/sessions.h"
#include "server/cluster/heartbeat.h"
#include "server/storage/storage.h"

namespace korvalen::server {

// Keeps the stored presence in step with this server's sessions: at each change, and after each heartbeat, to mend
// whatever was missed. The first renewal, as soon as the heartbeat is sure that the server's id is its own, clears
// what an earlier run left. Destruction takes the users that are left offline and deletes the server's row in the
// table of servers, unless what is under the server's id may be another process's. Network thread only.
class Presence {
public:
    Presence(Sessions& sessions, Storage& storage, Heartbeat& heartbeat, std::string serverId);
    ~Presence();

    // Anything that the user asks afterwards finds them online.
    void GoOnline(Peer& peer, const User& user);

private:
    void Renew();
    void Record(PeerId owner, std::function<void(Transaction&)> work);

    Sessions& _sessions;
    Storage& _storage;
    const std::string _serverId;
    bool _isIdOwn = false;  // as far as the heartbeat is sure
    Lifetime _lifetime;
};

}  // namespace korvalen::server
