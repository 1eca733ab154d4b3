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

// What a server says of itself with each beat.
struct ServerRecord {
    std::string id;
    protocol::ServerEntry entry;
};

// Records the server as up now, and deletes what others left behind: the rows of those down for an hour whose players
// are gone, and mail that is too old to be delivered. For Independent work, which nothing conflicts with.
void BeatServer(Transaction& transaction, const ServerRecord& server);

// For a clean stop, once its players are offline: the server is down at once, and its mail is dropped.
void RemoveServer(Transaction& transaction, const std::string& id);

// In the order of their ids.
std::vector<protocol::ServerEntry> ServersUp(Transaction& transaction);
std::optional<protocol::ServerEntry> FindServerUp(Transaction& transaction, const std::string& id);

// When this server has not reached the database for a while, as while that restarts, others may not have either, and
// their heartbeats look old until they beat again. So it takes another for down only once its own beats have come on
// time for two beats in a row.
bool JudgesOthers(Transaction& transaction, const std::string& server);

// The others that are down, known by id, with their last heartbeats.
std::map<std::string, DateTime> ServersDown(Transaction& transaction, const std::string& server);

}  // namespace korvalen::server
