#include "server/social/presence_table.h"

#include "server/players/player_table.h"
#include "server/social/friendships.h"

namespace korvalen::server {

using protocol::UserId;

namespace {

std::optional<Realm> RealmOf(Database& database, const UserId& user) {
    const std::optional<int64_t> realm = database.QueryNumber("SELECT realm FROM players WHERE user_id = $1", {user});
    if (!realm) return std::nullopt;
    return static_cast<Realm>(*realm);
}

void TellOnlineFriends(Transaction& transaction, const UserId& user, NoticeKind kind) {
    Database& database = transaction.database;
    const Realm realm = RealmOf(database, user).value();
    const protocol::PlayerObject player = FindPlayer(database, realm, user).value();
    database.Query(
        "SELECT other_id FROM friends JOIN presence ON presence.user_id = other_id "
        "WHERE friends.user_id = $1 AND state = $2",
        {user, static_cast<int>(protocol::FriendState::Accepted)},
        [&](const SqlRow& row) { Notify(transaction, realm, player, {kind, row.Text(0)}); });
}

void TakeOffline(Transaction& transaction, const UserId& user, DateTime lastSeen) {
    transaction.database.Execute("DELETE FROM presence WHERE user_id = $1", {user});
    transaction.database.Execute("UPDATE players SET last_seen = $2, in_game_status = $3 WHERE user_id = $1",
                                 {user, lastSeen.ticks, kStatusInMenu});
    TellOnlineFriends(transaction, user, NoticeKind::FriendOffline);
}

}  // namespace

void MarkOnline(Transaction& transaction, const std::string& server, const UserId& user) {
    Database& database = transaction.database;
    if (!RealmOf(database, user)) return;
    const bool wasOnline = database.Execute("DELETE FROM presence WHERE user_id = $1", {user}) > 0;
    database.Execute("INSERT INTO presence VALUES ($1, $2, $3)", {user, server, transaction.now.ticks});
    if (!wasOnline) TellOnlineFriends(transaction, user, NoticeKind::FriendOnline);
}

void MarkOffline(Transaction& transaction, const std::string& server, const UserId& user) {
    if (transaction.database.QueryNumber("SELECT 1 FROM presence WHERE user_id = $1 AND server_id = $2",
                                         {user, server})) {
        TakeOffline(transaction, user, transaction.now);
    }
}

void RenewPresence(Transaction& transaction, const std::string& server, const std::set<UserId>& online,
                   bool judgesOthers) {
    const DateTime oldestAlive = transaction.now.AddSeconds(-kPresenceLifetimeSeconds);
    std::set<UserId> unlisted = online;
    std::map<UserId, DateTime> gone;
    transaction.database.Query("SELECT user_id, server_id, heartbeat FROM presence", {}, [&](const SqlRow& row) {
        const UserId user = row.Text(0);
        const DateTime heartbeat{row.Number(2)};
        const bool isThere = row.Text(1) == server ? online.contains(user) : !judgesOthers || heartbeat >= oldestAlive;
        if (isThere) {
            unlisted.erase(user);
        } else if (!online.contains(user)) {
            gone[user] = heartbeat;
        }
    });

    for (const auto& [user, lastSeen] : gone) TakeOffline(transaction, user, lastSeen);
    for (const UserId& user : unlisted) MarkOnline(transaction, server, user);
    transaction.database.Execute("UPDATE presence SET heartbeat = $2 WHERE server_id = $1",
                                 {server, transaction.now.ticks});
}

}  // namespace korvalen::server
