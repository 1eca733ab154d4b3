#pragma once

#include <map>
#include <optional>
#include <vector>

#include "protocol/server_list.h"
#include "server/storage/transaction.h"

// The servers that share this database. A server is up while its heartbeat is younger than kPresenceLifetimeSeconds,
// as its users are. Each server's times are its own clock's.
namespace korvalen::server {

// How often each server beats.
constexpr double kHeartbeatSeconds = 5;

// One process's run under a server's id.
struct ServerRun {
    std::string token;  // of this run alone
    DateTime started;
    // The machine's boot and the data folder, which a restart of the same server shares, and a copy of the folder, or
    // the folder on a copy of the machine, does not.
    std::string place;
};

// What a server says of itself with each beat.
struct ServerRecord {
    std::string id;
    protocol::ServerEntry entry;
    ServerRun run;
};

// What a beat found in the server's row. Two processes may beat under one id when one was started from a copy of the
// other's data folder; the one that started later stops.
enum class IdCheck {
    Alone,     // this run, none, or one that can beat no more: this server's last here, or one long silent
    Doubtful,  // a run from elsewhere that beat lately, which may have been this server's last or be a copy's
    Original,  // another run has beaten since this one, and started later: it is to stop
    Copy,      // another run has beaten since this one, and started earlier: this one wrote nothing, and is to stop
};

// Records the server as up now, unless it is a copy, and deletes what others left behind: the rows of those down for
// an hour whose players are gone, and mail that is too old to be delivered. For Independent work, which nothing
// conflicts with. `hasBeaten` tells whether a beat of this run has been stored before.
IdCheck BeatServer(Transaction& transaction, const ServerRecord& server, bool hasBeaten = false);

// For a clean stop, once its players are offline: the server is down at once, and its mail is dropped.
void RemoveServer(Transaction& transaction, const std::string& id);

// In the order of their ids.
std::vector<protocol::ServerEntry> ServersUp(Transaction& transaction);
std::optional<protocol::ServerEntry> FindServerUp(Transaction& transaction, const std::string& id);

// Whether the server makes no new rooms. A new row makes them.
void MarkServerFull(Transaction& transaction, const std::string& id, bool isFull);

// Another server of the region that is up and makes new rooms, any of them, so that the games that full servers send
// on are spread over those with room.
std::optional<protocol::ServerEntry> FindServerWithRoom(Transaction& transaction, const std::string& server,
                                                        protocol::Region region);

// When this server has not reached the database for a while, as while that restarts, others may not have either, and
// their heartbeats look old until they beat again. So it takes another for down only once its own beats have come on
// time for two beats in a row.
bool JudgesOthers(Transaction& transaction, const std::string& server);

// The others that are down, known by id, with their last heartbeats.
std::map<std::string, DateTime> ServersDown(Transaction& transaction, const std::string& server);

}  // namespace korvalen::server
