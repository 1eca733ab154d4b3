#include "server/social/presence_table.h"

#include "server/cluster/server_table.h"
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

void RenewPresence(Transaction& transaction, const std::string& server, const std::set<UserId>& online) {
    Database& database = transaction.database;
    const auto usersAt = [&](const std::string& at) {
        std::vector<UserId> users;
        database.Query("SELECT user_id FROM presence WHERE server_id = $1", {at},
                       [&](const SqlRow& row) { users.push_back(row.Text(0)); });
        return users;
    };

    std::set<UserId> unlisted = online;
    for (const UserId& user : usersAt(server)) {
        if (unlisted.erase(user) == 0) TakeOffline(transaction, user, transaction.now);
    }
    if (JudgesOthers(transaction, server)) {
        for (const auto& [other, lastBeat] : ServersDown(transaction, server)) {
            for (const UserId& user : usersAt(other)) {
                if (!online.contains(user)) TakeOffline(transaction, user, lastBeat);
            }
        }
    }
    for (const UserId& user : unlisted) MarkOnline(transaction, server, user);
}

}  // namespace korvalen::server
