/*
 * Passes letters between servers through a table of the shared database. The sender stores a row
 * for each server where a receiver is online and notifies that server's channel; the receiving
 * server reads its rows and deletes them in one transaction. Letters past their lifetime are left
 * out on reading, and are also cleared for all servers by a separate sweep.
 */
#include "server/cluster/mail.h"

#include <limits>
#include <map>
#include <set>

#include <fmt/core.h>

#include "protocol/secrets.h"
#include "server/cluster/id_list.h"
#include "server/cluster/server_table.h"
#include "server/social/presence_table.h"

namespace korvalen::server {

namespace {

constexpr size_t kLetterIdSize = 16;

// The other servers, up or not judged down, at which each of the receivers is online.
std::multimap<protocol::UserId, std::string> FindElsewhere(Transaction& transaction, const std::string& serverId,
                                                           const std::set<protocol::UserId>& receivers) {
    // A server that may not judge others cannot tell which are down, so its cutoff is the earliest
    // possible time, which every heartbeat passes. A letter too many then just waits in the table
    // until it is taken or too old.
    const DateTime oldestAlive = JudgesOthers(transaction, serverId)
                                     ? transaction.now.AddSeconds(-kPresenceLifetimeSeconds)
                                     : DateTime{std::numeric_limits<int64_t>::min()};
    std::vector<SqlValue> arguments{serverId, oldestAlive.ticks};
    const std::string list = AppendIdList(arguments, receivers);
    std::multimap<protocol::UserId, std::string> elsewhere;
    transaction.database.Query(
        fmt::format("SELECT user_id, presence.server_id FROM presence JOIN servers USING (server_id) "
                    "WHERE presence.server_id <> $1 AND servers.heartbeat >= $2 AND user_id IN ({})",
                    list),
        arguments, [&](const SqlRow& row) { elsewhere.emplace(row.Text(0), row.Text(1)); });
    return elsewhere;
}

}  // namespace

std::string MailChannel(const std::string& serverId) {
    return "mail " + serverId;
}

// The letters come back unchanged, including those posted elsewhere, since a user may be online
// here as well.
std::vector<Letter> SendAway(Transaction& transaction, const std::string& serverId, std::vector<Letter> letters) {
    if (letters.empty()) return letters;
    std::set<protocol::UserId> receivers;
    for (const Letter& letter : letters) receivers.insert(letter.receiver);
    const std::multimap<protocol::UserId, std::string> elsewhere = FindElsewhere(transaction, serverId, receivers);

    std::set<std::string> told;
    // All rows of one call share the same sent time, so the position, counted on over all letters
    // and servers, is what keeps their order for TakeMail.
    for (int64_t position = 0; const Letter& letter : letters) {
        const auto [first, last] = elsewhere.equal_range(letter.receiver);
        for (auto server = first; server != last; ++server) {
            transaction.database.Execute("INSERT INTO mail VALUES ($1, $2, $3, $4, $5, $6)",
                                         {protocol::SecureRandomBytes(kLetterIdSize), server->second,
                                          transaction.now.ticks, position++, letter.receiver, letter.frame});
            // One notice is enough for a server, however many letters it gets here, for it
            // collects all its mail at once.
            if (told.insert(server->second).second) transaction.database.Notify(MailChannel(server->second));
        }
    }
    return letters;
}

// Reads old letters too and filters them here, since the delete below takes every row of this
// server. A letter exactly as old as the lifetime is still delivered.
std::vector<Letter> TakeMail(Transaction& transaction, const std::string& serverId) {
    Database& database = transaction.database;
    const int64_t oldest = transaction.now.AddSeconds(-kMailLifetimeSeconds).ticks;
    std::vector<Letter> letters;
    database.Query("SELECT receiver_id, frame, sent FROM mail WHERE server_id = $1 ORDER BY sent, position", {serverId},
                   [&](const SqlRow& row) {
                       if (row.Number(2) >= oldest) letters.push_back({row.Text(0), row.Blob(1)});
                   });
    // The transaction sees the database as it was when it began, so this deletes exactly the rows read.
    database.Execute("DELETE FROM mail WHERE server_id = $1", {serverId});
    return letters;
}

// Also clears mail for servers that never come back to collect it.
void DropOldMail(Transaction& transaction) {
    transaction.database.Execute("DELETE FROM mail WHERE sent < $1",
                                 {transaction.now.AddSeconds(-kMailLifetimeSeconds).ticks});
}

}  // namespace korvalen::server
