#pragma once

#include "server/cluster/heartbeat.h"
#include "server/storage/postgres_listener.h"
#include "server/storage/storage.h"

namespace korvalen::server {

// Takes this server's mail out of the PostgreSQL database that it shares, and hands each letter to the courier: when
// the database tells of some, when the listening connection opens, and every few seconds in case a notice was missed;
// but only once the heartbeat is sure that the server's id, and so its mail, is its own. Network thread only, but for
// the listening, on a thread of its own.
class Mailbox {
public:
    Mailbox(protocol::EventLoop& loop, Storage& storage, Courier& courier, Heartbeat& heartbeat, std::string serverId,
            const std::string& databaseUrl);

private:
    void Collect();

    protocol::EventLoop& _loop;
    Storage& _storage;
    Courier& _courier;
    const Heartbeat& _heartbeat;
    const std::string _serverId;
    bool _isCollecting = false;
    bool _isWanted = false;    // once more when the collection under way is done
    bool _isHeldBack = false;  // until the heartbeat is sure
    Lifetime _lifetime;
    PostgresListener _listener;  // last, so that it stops before the rest goes
};

}  // namespace korvalen::server
