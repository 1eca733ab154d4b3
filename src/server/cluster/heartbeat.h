#pragma once

#include "base/event.h"
#include "server/cluster/server_table.h"
#include "server/storage/storage.h"

namespace korvalen::server {

// Beats for this server in the table of servers, each beat a small transaction that no other work meets, and keeps the
// servers that are up as the last beat read them. At each beat it compares this server's clock with the database's,
// and warns while they differ by over a second, for servers judge each other by their own clocks. Network thread only.
class Heartbeat {
public:
    Heartbeat(protocol::EventLoop& loop, Storage& storage, const Clock& clock, ServerRecord server);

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
    void CheckClock(double offset);

    Storage& _storage;
    const Clock& _clock;
    const ServerRecord _server;
    std::vector<protocol::ServerEntry> _serversUp;
    bool _isClockOff = false;
    protocol::Timer _timer;
};

}  // namespace korvalen::server
