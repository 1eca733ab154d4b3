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
// warns while they differ by over a second, for servers judge each other by their own clocks.
//
// Each beat also checks that no other process beats under the server's id, as one started from a copy of its data
// folder would. Until the server is sure of that, what it finds under its id may be the other's, so it mends nothing
// there. Network thread only; the first beat is made before construction returns.
class Heartbeat {
public:
    // The connection is the heartbeat's alone.
    Heartbeat(protocol::EventLoop& loop, std::unique_ptr<Database> database, Sessions& sessions, const Clock& clock,
              const Limits& limits, ServerRecord server);

    // In the order of their ids; this server alone until a beat has read them.
    std::vector<protocol::ServerEntry> ServersUp() const;

    // That no other process beats under this server's id: from the first beat, unless the row held a run from
    // elsewhere that beat lately, and then once two beats have kept this run's.
    bool IsSure() const { return _isSure; }

    // After each beat once the server is sure, whether the beat was stored or not.
    Event<> beaten;
    // Once another process that started earlier has been found to beat under this server's id. The heartbeat has
    // stopped, and the server is to stop too, writing nothing more.
    Event<> idTaken;

private:
    struct Reading {
        DateTime now;
        IdCheck idCheck = IdCheck::Alone;
        std::vector<protocol::ServerEntry> serversUp;
        std::optional<double> clockOffset;  // the database's clock ahead of this server's, in seconds
    };

    static Reading BeatAndRead(Transaction& transaction, const ServerRecord& server, bool hasBeaten,
                               const Clock& clock);
    void Beat();
    // Whether the heartbeat goes on.
    bool Settle(const Reading& reading);
    void Judge();
    void CheckClock(double offset);

    std::unique_ptr<Database> _database;
    Sessions& _sessions;
    Storage _storage;
    const Clock& _clock;
    const ServerRecord _server;
    std::vector<protocol::ServerEntry> _serversUp;
    bool _hasBeaten = false;
    bool _isSure = false;
    std::optional<DateTime> _doubtfulSince;
    bool _isClockOff = false;
    bool _isJudging = false;
    protocol::Timer _timer;
};

}  // namespace korvalen::server
