#pragma once

#include "server/accounts/sessions.h"
#include "server/cluster/server_table.h"
#include "server/storage/storage.h"

namespace korvalen::server {

// Keeps the stored presence in step with this server's sessions: at each change, and by a heartbeat that mends
// whatever was missed. The first beat clears what an earlier run left. The server's own row in the table of servers
// beats with it, and is deleted on destruction. Network thread only.
class Presence {
public:
    Presence(protocol::EventLoop& loop, Sessions& sessions, Storage& storage, ServerRecord server);
    ~Presence();

    // Anything that the user asks afterwards finds them online.
    void GoOnline(Peer& peer, const User& user);

private:
    void Record(PeerId owner, std::function<void(Transaction&)> work);
    void Beat();

    Sessions& _sessions;
    Storage& _storage;
    const ServerRecord _server;
    std::optional<DateTime> _lastBeat;  // unless it failed
    bool _wasOnTime = false;
    protocol::Timer _timer;
    Lifetime _lifetime;
};

}  // namespace korvalen::server
