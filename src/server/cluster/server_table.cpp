#include "server/cluster/server_table.h"

#include "server/cluster/mail.h"
#include "server/social/presence_table.h"

namespace korvalen::server {

namespace {

constexpr double kForgottenAfterSeconds = 3600;

protocol::ServerEntry ReadEntry(const SqlRow& row) {
    return {
        .region = protocol::ParseRegion(row.Text(0)).value_or(protocol::Region::None),
        .address = {row.Text(1), static_cast<uint16_t>(row.Number(2))},
        .fingerprint = row.Text(3),
    };
}

int64_t OldestAlive(const Transaction& transaction) {
    return transaction.now.AddSeconds(-kPresenceLifetimeSeconds).ticks;
}

}  // namespace

void BeatServer(Transaction& transaction, const ServerRecord& server) {
    Database& database = transaction.database;
    database.Execute(
        "INSERT INTO servers VALUES ($1, $2, $3, $4, $5, $6) ON CONFLICT (server_id) DO UPDATE SET "
        "region = excluded.region, host = excluded.host, port = excluded.port, fingerprint = excluded.fingerprint, "
        "heartbeat = excluded.heartbeat",
        {server.id, std::string(protocol::RegionCode(server.entry.region)), server.entry.address.host,
         int64_t{server.entry.address.port}, server.entry.fingerprint, transaction.now.ticks});
    database.Execute("DELETE FROM servers WHERE heartbeat < $1",
                     {transaction.now.AddSeconds(-kForgottenAfterSeconds).ticks});
    DropOldMail(transaction);
}

void RemoveServer(Transaction& transaction, const std::string& id) {
    transaction.database.Execute("DELETE FROM servers WHERE server_id = $1", {id});
    transaction.database.Execute("DELETE FROM mail WHERE server_id = $1", {id});
}

std::vector<protocol::ServerEntry> ServersUp(Transaction& transaction) {
    std::vector<protocol::ServerEntry> servers;
    transaction.database.Query(
        "SELECT region, host, port, fingerprint FROM servers WHERE heartbeat >= $1 ORDER BY server_id",
        {OldestAlive(transaction)}, [&](const SqlRow& row) { servers.push_back(ReadEntry(row)); });
    return servers;
}

std::optional<protocol::ServerEntry> FindServerUp(Transaction& transaction, const std::string& id) {
    std::optional<protocol::ServerEntry> server;
    transaction.database.Query(
        "SELECT region, host, port, fingerprint FROM servers WHERE server_id = $1 AND heartbeat >= $2",
        {id, OldestAlive(transaction)}, [&](const SqlRow& row) { server = ReadEntry(row); });
    return server;
}

}  // namespace korvalen::server
