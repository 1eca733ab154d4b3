#pragma once

#include "base/event.h"
#include "server/accounts/sessions.h"
#include "server/cluster/server_table.h"
#include "server/storage/storage.h"

namespace korvalen::server {

// Beats for this server in the table of servers, and keeps the servers that are up as the last beat read them. Each
// beat is a small transaction that no other work meets, on a connection and a thread of the heartbeat's own, so that
// no player's work can hold it up; after it, while this server judges others, the same thread lets the players of
// servers that are down go, a few at a time. At each beat it compares this server's clock with the database's, and
// warns while they differ by over a second, for servers judge each other by their own clocks. Network thread only.
class Heartbeat {
public:
    // The connection is the heartbeat's alone.
    Heartbeat(protocol::EventLoop& loop, std::unique_ptr<Database> database, Sessions& sessions, const Clock& clock,
              const Limits& limits, ServerRecord server);

    // In the order of their ids; this server alone until a beat has read them.
    std::vector<protocol::ServerEntry> ServersUp() const;

    // After each beat, whether it was stored or not.
    Event<> beaten;

private:
    struct Reading {
        std::vector<protocol::ServerEntry> serversUp;
        std::optional<double> clockOffset;  // the database's clock ahead of this server's, in seconds
    };

    void Beat();
    void Judge();
    void CheckClock(double offset);

    std::unique_ptr<Database> _database;
    Sessions& _sessions;
    Storage _storage;
    const Clock& _clock;
    const ServerRecord _server;
    std::vector<protocol::ServerEntry> _serversUp;
    bool _isClockOff = false;
    bool _isJudging = false;
    protocol::Timer _timer;
};

}  // namespace korvalen::server
