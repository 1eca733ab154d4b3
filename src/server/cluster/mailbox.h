#pragma once

#include "server/storage/postgres_listener.h"
#include "server/storage/storage.h"

namespace korvalen::server {

// Takes this server's mail out of the PostgreSQL database that it shares, and hands each letter to the courier: when
// the database tells of some, when the listening connection opens, and every few seconds in case a notice was missed.
// Network thread only, but for the listening, on a thread of its own.
class Mailbox {
public:
    Mailbox(protocol::EventLoop& loop, Storage& storage, Courier& courier, std::string serverId,
            const std::string& databaseUrl);

private:
    void Collect();

    protocol::EventLoop& _loop;
    Storage& _storage;
    Courier& _courier;
    const std::string _serverId;
    bool _isCollecting = false;
    bool _isWanted = false;  // once more when the collection under way is done
    Lifetime _lifetime;
    PostgresListener _listener;  // last, so that it stops before the rest goes
};

}  // namespace korvalen::server
