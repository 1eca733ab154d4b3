#pragma once

#include "server/accounts/sessions.h"
#include "server/storage/storage.h"

namespace korvalen::server {

// Keeps the stored presence in step with this server's sessions: at each change, and by a heartbeat that mends
// whatever was missed. The first beat clears what an earlier run left. Network thread only.
class Presence {
public:
    Presence(protocol::EventLoop& loop, Sessions& sessions, Storage& storage, std::string serverId);

    // Anything that the user asks afterwards finds them online.
    void GoOnline(Peer& peer, const User& user);

private:
    void Record(PeerId owner, std::function<void(Transaction&)> work);
    void Beat();

    Sessions& _sessions;
    Storage& _storage;
    std::string _serverId;
    protocol::Timer _timer;
    Lifetime _lifetime;
};

}  // namespace korvalen::server
