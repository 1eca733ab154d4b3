/*
 * Stores players as rows and builds PlayerObjects from them. Lookups by id, score and name share
 * one SELECT, which also works out from the presence rows whether a player is online. Loading a
 * player's own object runs a second query on top of it for the private columns. Names are searched
 * and sorted by a lowercased key that is written together with the display name.
 */
#include "server/players/player_table.h"

#include <fmt/core.h>
#include <sodium.h>

#include "base/utf8.h"
#include "protocol/secrets.h"
#include "server/host/refusal.h"

namespace korvalen::server {

using protocol::PlayerObject;

namespace {

constexpr size_t kUserIdBytes = 12;

// Asks the game to report the totals that it has.
constexpr int kNewPlayerVersion = 1;

// An unset total is stored as NULL and read back as unset, which keeps "not known" apart from 0.
SqlValue OrNull(std::optional<int> number) {
    return number ? SqlValue(*number) : SqlValue();
}

// The key is a blob, so it compares byte by byte. Saving and searching must both use it, or the
// order would not match.
Bytes SortName(std::string_view name) {
    return AsBlob(utf8::ToLower(name));
}

// `rest` continues the WHERE clause, whose $1 is the realm. A player who is online was last seen at the latest beat of
// their servers.
std::vector<PlayerObject> SelectPublicFields(Database& database, std::string_view rest, SqlArguments arguments) {
    // MAX over no presence rows gives NULL, which means offline. The server's heartbeat is
    // preferred, and the presence row's own stands in where no server row matches. The age of a
    // heartbeat is not checked here. `rest` becomes part of the SQL text, so values belong in
    // `arguments`.
    const std::string sql = fmt::format(
        "SELECT user_id, display_name, total_point, goal, in_game_status, last_seen, "
        "(SELECT MAX(COALESCE(servers.heartbeat, presence.heartbeat)) FROM presence "
        "LEFT JOIN servers ON servers.server_id = presence.server_id WHERE presence.user_id = players.user_id) "
        "FROM players WHERE realm = $1 {}",
        rest);
    std::vector<PlayerObject> players;
    database.Query(sql, arguments, [&](const SqlRow& row) {
        const bool online = !row.IsNull(6);
        players.push_back({.key = row.Text(0),
                           .displayName = row.Text(1),
                           .totalPoint = static_cast<int>(row.Number(2)),
                           .goal = static_cast<int>(row.Number(3)),
                           .inGameStatus = row.Text(4),
                           .online = online,
                           .lastSeen = {row.Number(online ? 6 : 5)},
                           .serviceRoomId = online ? ServiceRoomOf(row.Text(0)) : ""});
    });
    return players;
}

// Reads by position: version, app_version, then the seven totals in columns 2 to 8. The list here
// and the SELECT in LoadOwnPlayer must keep the same order.
void ReadPrivateFields(const SqlRow& row, PlayerObject& player) {
    player.version = static_cast<int>(row.Number(0));
    player.appVersion = row.Text(1);
    int column = 2;
    for (std::optional<int>* total : {&player.totalCoin, &player.totalGem, &player.attemptCount, &player.winCount,
                                      &player.openCount, &player.chestOpenCount, &player.chestEarnedCount}) {
        if (!row.IsNull(column)) *total = static_cast<int>(row.Number(column));
        ++column;
    }
}

}  // namespace

User CreatePlayer(Transaction& transaction, Realm realm) {
    const User user{realm, protocol::SecureRandomHex(kUserIdBytes)};
    // The number is padded to seven digits, so 42 gives Guest0000042. Two guests can draw the same
    // one; the id tells them apart.
    const std::string name = fmt::format("Guest{:07}", randombytes_uniform(10'000'000));
    transaction.database.Execute(
        "INSERT INTO players (user_id, realm, display_name, sort_name, in_game_status, last_seen, version) "
        "VALUES ($1, $2, $3, $4, $5, $6, $7)",
        {user.id, static_cast<int>(realm), name, SortName(name), kStatusInMenu, transaction.now.ticks,
         kNewPlayerVersion});
    return user;
}

void DeletePlayer(Database& database, const User& user) {
    database.Execute("DELETE FROM players WHERE user_id = $1", {user.id});
}

PlayerObject LoadOwnPlayer(Database& database, const User& user) {
    std::optional<PlayerObject> player = FindPlayer(database, user.realm, user.id);
    // Must come before the second query, whose callback writes into the player found here.
    RefuseUnless(player.has_value(), protocol::Failure::kNotFound, "The account has been deleted");
    database.Query(
        "SELECT version, app_version, total_coin, total_gem, attempt_count, win_count, open_count, chest_open_count, "
        "chest_earned_count FROM players WHERE user_id = $1",
        {user.id}, [&](const SqlRow& row) { ReadPrivateFields(row, *player); });
    return std::move(*player);
}

// Overwrites every column it names, so an unset total erases the stored one. An object from
// FindPlayer lacks the private fields; one from LoadOwnPlayer has them. Realm, last_seen and
// version stay as they are, and a player without a row is not created.
void SavePlayer(Database& database, const PlayerObject& player) {
    database.Execute(
        "UPDATE players SET display_name = $2, sort_name = $3, total_point = $4, goal = $5, in_game_status = $6, "
        "app_version = $7, total_coin = $8, total_gem = $9, attempt_count = $10, win_count = $11, open_count = $12, "
        "chest_open_count = $13, chest_earned_count = $14 WHERE user_id = $1",
        {player.key, player.displayName, SortName(player.displayName), player.totalPoint, player.goal,
         player.inGameStatus, player.appVersion, OrNull(player.totalCoin), OrNull(player.totalGem),
         OrNull(player.attemptCount), OrNull(player.winCount), OrNull(player.openCount), OrNull(player.chestOpenCount),
         OrNull(player.chestEarnedCount)});
}

std::optional<PlayerObject> FindPlayer(Database& database, Realm realm, const protocol::UserId& id) {
    if (!IsUserId(id)) return std::nullopt;
    std::vector<PlayerObject> players = SelectPublicFields(database, "AND user_id = $2", {static_cast<int>(realm), id});
    if (players.empty()) return std::nullopt;
    return std::move(players.front());
}

// Ties go to the smaller id, which makes the order definite and the same as RankOf counts.
std::vector<PlayerObject> LoadBestPlayers(Database& database, Realm realm, size_t count) {
    return SelectPublicFields(database, "ORDER BY total_point DESC, user_id LIMIT $2",
                              {static_cast<int>(realm), static_cast<int64_t>(count)});
}

// One more than the number of players ahead. With totals 50, 40 and 40, the player with 40 and the
// larger id gets 1 + 1 + 1 = 3.
int RankOf(Database& database, Realm realm, const PlayerObject& player) {
    return static_cast<int>(
        *database.QueryNumber("SELECT 1 + (SELECT COUNT(*) FROM players WHERE realm = $1 AND total_point > $2) "
                              "+ (SELECT COUNT(*) FROM players WHERE realm = $1 AND total_point = $2 AND user_id < $3)",
                              {static_cast<int>(realm), player.totalPoint, player.key}));
}

// `start` is a lower bound and not a prefix: "bob" also brings "carl" if the count allows.
std::vector<PlayerObject> LoadPlayersByName(Database& database, Realm realm, std::string_view start, size_t count) {
    return SelectPublicFields(database, "AND sort_name >= $2 ORDER BY sort_name, user_id LIMIT $3",
                              {static_cast<int>(realm), SortName(start), static_cast<int64_t>(count)});
}

// Twelve bytes in hex make 24 characters.
bool IsUserId(std::string_view text) {
    return text.size() == 2 * kUserIdBytes && FromHex(text);
}

std::string ServiceRoomOf(const protocol::UserId& user) {
    return "$service-room$" + user;
}

}  // namespace korvalen::server
