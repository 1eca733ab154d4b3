#pragma once

#include <optional>
#include <vector>

#include "protocol/server_list.h"
#include "server/storage/transaction.h"

// The servers that share this database. A server is up while its heartbeat is younger than kPresenceLifetimeSeconds,
// as its users are.
namespace korvalen::server {

// What a server says of itself with each beat.
struct ServerRecord {
    std::string id;
    protocol::ServerEntry entry;
};

// Records the server as up now, and deletes what others left behind: the rows of those down for an hour, and mail that
// is too old to be delivered.
void BeatServer(Transaction& transaction, const ServerRecord& server);

// For a clean stop: the server is down at once, and its mail is dropped.
void RemoveServer(Transaction& transaction, const std::string& id);

// In the order of their ids.
std::vector<protocol::ServerEntry> ServersUp(Transaction& transaction);
std::optional<protocol::ServerEntry> FindServerUp(Transaction& transaction, const std::string& id);

}  // namespace korvalen::server
