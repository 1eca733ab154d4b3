/*
 * Keeps a presence row for each pair of user and server, and derives from those rows whether a
 * user is online at all. MarkOnline adds a row and LetGo removes one, and friends are told when
 * the first comes or the last goes. RenewPresence compares one server's rows with its sessions,
 * while LetGoAtServersDown clears the rows of servers that are down; both let users go through
 * LetGo. Row changes and queued notices share the caller's transaction.
 */
#include "server/social/presence_table.h"

#include <limits>

#include "server/cluster/server_table.h"
#include "server/players/player_table.h"
#include "server/social/friendships.h"

namespace korvalen::server {

using protocol::UserId;

namespace {

// Empty for a user without a player row, whom MarkOnline then skips.
std::optional<Realm> RealmOf(Database& database, const UserId& user) {
    const std::optional<int64_t> realm = database.QueryNumber("SELECT realm FROM players WHERE user_id = $1", {user});
    if (!realm) return std::nullopt;
    return static_cast<Realm>(*realm);
}

bool IsOnline(Database& database, const UserId& user) {
    return database.QueryNumber("SELECT 1 FROM presence WHERE user_id = $1 LIMIT 1", {user}).has_value();
}

// Each friend once, at however many servers they are.
void TellOnlineFriends(Transaction& transaction, const UserId& user, NoticeKind kind) {
    Database& database = transaction.database;
    const Realm realm = RealmOf(database, user).value();
    const protocol::PlayerObject player = FindPlayer(database, realm, user).value();
    // Realm and player are read before this, since a row handler must not use the database; the
    // handler just queues letters.
    database.Query(
        "SELECT other_id FROM friends WHERE user_id = $1 AND state = $2 AND "
        "EXISTS (SELECT 1 FROM presence WHERE presence.user_id = other_id)",
        {user, static_cast<int>(protocol::FriendState::Accepted)},
        [&](const SqlRow& row) { Notify(transaction, realm, player, {kind, row.Text(0)}); });
}

void LetGo(Transaction& transaction, const std::string& server, const UserId& user, DateTime lastSeen) {
    Database& database = transaction.database;
    // No row deleted means that the user was not listed at this server, so a repeated call neither
    // moves last_seen nor tells friends twice.
    if (database.Execute("DELETE FROM presence WHERE user_id = $1 AND server_id = $2", {user, server}) == 0) return;
    // Must follow the delete: a user at two servers who leaves one still has the other's row and
    // stays online.
    if (IsOnline(database, user)) return;
    database.Execute("UPDATE players SET last_seen = $2, in_game_status = $3 WHERE user_id = $1",
                     {user, lastSeen.ticks, kStatusInMenu});
    TellOnlineFriends(transaction, user, NoticeKind::FriendOffline);
}

std::vector<UserId> UsersAt(Database& database, const std::string& server,
                            int64_t most = std::numeric_limits<int64_t>::max()) {
    std::vector<UserId> users;
    // Collected first, because callers write to the database for each user, which a row handler
    // must not.
    database.Query("SELECT user_id FROM presence WHERE server_id = $1 LIMIT $2", {server, most},
                   [&](const SqlRow& row) { users.push_back(row.Text(0)); });
    return users;
}

}  // namespace

void MarkOnline(Transaction& transaction, const std::string& server, const UserId& user) {
    Database& database = transaction.database;
    if (!RealmOf(database, user)) return;
    // Read before the insert, after which the answer would always be yes.
    const bool wasOnline = IsOnline(database, user);
    database.Execute(
        "INSERT INTO presence VALUES ($1, $2, $3) "
        "ON CONFLICT (user_id, server_id) DO UPDATE SET heartbeat = excluded.heartbeat",
        {user, server, transaction.now.ticks});
    if (!wasOnline) TellOnlineFriends(transaction, user, NoticeKind::FriendOnline);
}

void MarkOffline(Transaction& transaction, const std::string& server, const UserId& user) {
    LetGo(transaction, server, user, transaction.now);
}

void RenewPresence(Transaction& transaction, const std::string& server, const std::set<UserId>& online) {
    std::set<UserId> unlisted = online;
    for (const UserId& user : UsersAt(transaction.database, server)) {
        // With rows for users 1 and 2 while 2 and 3 are online, 2 is erased and its row left as it
        // is, 1 is let go, and 3 remains to be marked online below.
        if (unlisted.erase(user) == 0) LetGo(transaction, server, user, transaction.now);
    }
    for (const UserId& user : unlisted) MarkOnline(transaction, server, user);
}

bool LetGoAtServersDown(Transaction& transaction, const std::string& server, const std::set<UserId>& here, int most) {
    if (!JudgesOthers(transaction, server)) return false;
    Database& database = transaction.database;
    int left = most;
    for (const auto& [other, lastBeat] : ServersDown(transaction, server)) {
        // With most at 5 and two servers holding 3 and 4 users, the first leaves 2, so two of the
        // second's are handled and the result is true.
        for (const UserId& user : UsersAt(database, other, left)) {
            --left;
            if (!here.contains(user)) {
                LetGo(transaction, other, user, lastBeat);
                continue;
            }
            // Moves the row without LetGo, so friends get no offline notice and last_seen stays; a
            // row already here keeps its heartbeat.
            database.Execute("DELETE FROM presence WHERE user_id = $1 AND server_id = $2", {user, other});
            database.Execute("INSERT INTO presence VALUES ($1, $2, $3) ON CONFLICT DO NOTHING",
                             {user, server, transaction.now.ticks});
        }
        if (left == 0) return true;
    }
    return false;
}

}  // namespace korvalen::server
