/*
 * Keeps a row for each server in the shared database and judges from its last heartbeat whether it
 * is up. A beat first checks whose run holds the row, then renews it and clears out long-dead
 * servers and old mail. The lookups share one cutoff, the presence lifetime before now, so they
 * agree on who is up. Before a server acts on others being down, its own beats must have been
 * steady for a while.
 */
#include "server/cluster/server_table.h"

#include <tuple>

#include "server/cluster/mail.h"
#include "server/social/presence_table.h"

namespace korvalen::server {

namespace {

constexpr double kForgottenAfterSeconds = 3600;

// A beat that comes later than this after the last one starts the server's steady beats again.
constexpr double kLatestBeatSeconds = 2 * kHeartbeatSeconds;

// The columns must come in the order region, host, port, fingerprint, as the queries below select
// them. An unknown region code reads as None.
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

// Compares the run stored in the row with this one. No row, or this run's own token, means nobody
// else is there. A run that has not beaten yet can only suspect a recent run from another place;
// one that has beaten knows that somebody overwrote its row since, so both are running.
IdCheck CheckId(Transaction& transaction, const ServerRecord& server, bool hasBeaten) {
    std::optional<std::pair<ServerRun, DateTime>> found;
    transaction.database.Query("SELECT run_token, run_started, run_place, heartbeat FROM servers WHERE server_id = $1",
                               {server.id}, [&](const SqlRow& row) {
                                   found.emplace(ServerRun{row.Text(0), {row.Number(1)}, row.Text(2)},
                                                 DateTime{row.Number(3)});
                               });
    if (!found || found->first.token == server.run.token) return IdCheck::Alone;
    const ServerRun& other = found->first;
    if (hasBeaten) {
        // Both processes come to opposite answers, so exactly one gives way: of runs started at
        // ticks 100 and 200, the first is the original and the second the copy. The token decides
        // when the ticks are equal.
        const bool isFirst =
            std::tie(server.run.started.ticks, server.run.token) < std::tie(other.started.ticks, other.token);
        return isFirst ? IdCheck::Original : IdCheck::Copy;
    }
    // This folder on this machine is this process's alone, so a run there has ended.
    const bool mayBeat = other.place != server.run.place && found->second.ticks >= OldestAlive(transaction);
    return mayBeat ? IdCheck::Doubtful : IdCheck::Alone;
}

}  // namespace

IdCheck BeatServer(Transaction& transaction, const ServerRecord& server, bool hasBeaten) {
    const IdCheck check = CheckId(transaction, server, hasBeaten);
    // A copy must leave before the write, so that the row stays the original's. The original does
    // write, which puts its token back for the copy to find.
    if (check == IdCheck::Copy) return check;
    Database& database = transaction.database;
    // $6 is now and $7 two beats ago. If the stored heartbeat is at least as late as $7,
    // steady_since stays; after a longer gap it starts again from now. The full mark lasts only as
    // long as the run that set it, so a restarted server begins as not full.
    database.Execute(
        "INSERT INTO servers (server_id, region, host, port, fingerprint, heartbeat, steady_since, run_token, "
        "run_started, run_place) VALUES ($1, $2, $3, $4, $5, $6, $6, $8, $9, $10) ON CONFLICT (server_id) DO UPDATE "
        "SET "
        "region = excluded.region, host = excluded.host, port = excluded.port, fingerprint = excluded.fingerprint, "
        "heartbeat = excluded.heartbeat, "
        "steady_since = CASE WHEN servers.heartbeat >= $7 THEN servers.steady_since ELSE excluded.steady_since END, "
        "is_full = CASE WHEN servers.run_token = excluded.run_token THEN servers.is_full ELSE 0 END, "
        "run_token = excluded.run_token, run_started = excluded.run_started, run_place = excluded.run_place",
        {server.id, std::string(protocol::RegionCode(server.entry.region)), server.entry.address.host,
         int64_t{server.entry.address.port}, server.entry.fingerprint, transaction.now.ticks,
         transaction.now.AddSeconds(-kLatestBeatSeconds).ticks, server.run.token, server.run.started.ticks,
         server.run.place});
    // A server that is forgotten with players left would leave them online for good.
    database.Execute(
        "DELETE FROM servers WHERE heartbeat < $1 AND NOT EXISTS "
        "(SELECT 1 FROM presence WHERE presence.server_id = servers.server_id)",
        {transaction.now.AddSeconds(-kForgottenAfterSeconds).ticks});
    DropOldMail(transaction);
    return check;
}

// Mail still waiting for the server goes with its row and is not delivered.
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

// Changes nothing if the server has no row yet. Later beats of the same run keep the mark.
void MarkServerFull(Transaction& transaction, const std::string& id, bool isFull) {
    transaction.database.Execute("UPDATE servers SET is_full = $2 WHERE server_id = $1", {id, int64_t{isFull}});
}

// Picks at random among the servers that qualify, so that players sent on are spread over them.
// Empty when no other server of the region is up with room.
std::optional<protocol::ServerEntry> FindServerWithRoom(Transaction& transaction, const std::string& server,
                                                        protocol::Region region) {
    std::optional<protocol::ServerEntry> found;
    transaction.database.Query(
        "SELECT region, host, port, fingerprint FROM servers WHERE server_id <> $1 AND region = $2 AND heartbeat >= $3 "
        "AND is_full = 0 ORDER BY random() LIMIT 1",
        {server, std::string(protocol::RegionCode(region)), OldestAlive(transaction)},
        [&](const SqlRow& row) { found = ReadEntry(row); });
    return found;
}

// The last beat must be at most two beats old and the steady run at least two beats long. After a
// database outage all heartbeats look old, and the first server back would take the others for
// dead; its steady run has just restarted, so it waits while they beat again.
bool JudgesOthers(Transaction& transaction, const std::string& server) {
    const int64_t twoBeatsAgo = transaction.now.AddSeconds(-kLatestBeatSeconds).ticks;
    return transaction.database
        .QueryNumber("SELECT 1 FROM servers WHERE server_id = $1 AND heartbeat >= $2 AND steady_since <= $2",
                     {server, twoBeatsAgo})
        .has_value();
}

// Does not itself ask whether this server may judge, which is for JudgesOthers to tell. Each
// server comes with its last heartbeat, and a heartbeat exactly at the cutoff still counts as up.
std::map<std::string, DateTime> ServersDown(Transaction& transaction, const std::string& server) {
    std::map<std::string, DateTime> down;
    transaction.database.Query("SELECT server_id, heartbeat FROM servers WHERE heartbeat < $1 AND server_id <> $2",
                               {OldestAlive(transaction), server},
                               [&](const SqlRow& row) { down.emplace(row.Text(0), DateTime{row.Number(1)}); });
    return down;
}

}  // namespace korvalen::server
