#pragma once

#include <optional>
#include <vector>

#include "protocol/server_list.h"
#include "server/storage/transaction.h"

// The servers that share this database. A server is up while its heartbeat is younger than kPresenceLifetimeSeconds,
// as its users are.
namespace korvalen::server {

// What a server says of itself with each beat. The region is its code, such as "eu".
struct ServerRecord {
    std::string id;
    std::string region;
    protocol::HostAndPort address;
    std::string fingerprint;
};

// Records the server as up now, and deletes what servers that have been down for an hour left behind: their rows and
// their mail.
void BeatServer(Transaction& transaction, const ServerRecord& server);

// For a clean stop: the server is down at once.
void RemoveServer(Transaction& transaction, const std::string& id);

// In the order of their ids.
std::vector<protocol::ServerEntry> ServersUp(Transaction& transaction);
std::optional<protocol::ServerEntry> FindServerUp(Transaction& transaction, const std::string& id);

}  // namespace korvalen::server
