#include "server/storage/schema.h"

#include "protocol/secrets.h"

namespace korvalen::server {

namespace {

// A database's version is how many of these it has been through, so a step is never changed, only added.
// Times are ticks of DateTime, in UTC.
constexpr const char* kSteps[] = {
    "CREATE TABLE shared_keys (name TEXT PRIMARY KEY, value BYTEA NOT NULL)",

    // `sort_name` is the display name in lower case, as bytes so that every database puts it in the same order.
    R"(CREATE TABLE players (
        user_id TEXT PRIMARY KEY,
        realm BIGINT NOT NULL,
        display_name TEXT NOT NULL,
        sort_name BYTEA NOT NULL,
        total_point BIGINT NOT NULL DEFAULT 0,
        goal BIGINT NOT NULL DEFAULT 0,
        in_game_status TEXT NOT NULL,
        last_seen BIGINT NOT NULL,
        version BIGINT NOT NULL,
        total_coin BIGINT,
        total_gem BIGINT,
        attempt_count BIGINT,
        win_count BIGINT,
        open_count BIGINT,
        chest_open_count BIGINT,
        chest_earned_count BIGINT,
        app_version TEXT NOT NULL DEFAULT ''))",
    "CREATE INDEX players_by_points ON players (realm, total_point DESC, user_id)",
    "CREATE INDEX players_by_name ON players (realm, sort_name, user_id)",

    R"(CREATE TABLE accounts (
        realm BIGINT NOT NULL,
        name BYTEA NOT NULL,
        password_hash TEXT NOT NULL,
        user_id TEXT NOT NULL UNIQUE REFERENCES players ON DELETE CASCADE,
        PRIMARY KEY (realm, name)))",

    "CREATE TABLE social_records (name BYTEA PRIMARY KEY, sealed_credentials BYTEA NOT NULL)",

    R"(CREATE TABLE journals (
        user_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        journal BYTEA NOT NULL,
        last_applied BIGINT NOT NULL,
        last_used BIGINT NOT NULL,
        PRIMARY KEY (user_id, journal)))",

    // A friendship is two rows, one for each side.
    R"(CREATE TABLE friends (
        user_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        other_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        state BIGINT NOT NULL,
        PRIMARY KEY (user_id, other_id)))",
    "CREATE INDEX friends_by_other ON friends (other_id)",

    R"(CREATE TABLE open_questions (
        asker_id TEXT NOT NULL,
        asked_id TEXT NOT NULL,
        kind BIGINT NOT NULL,
        room_id BYTEA NOT NULL,
        slot BIGINT NOT NULL,
        expiry BIGINT NOT NULL,
        PRIMARY KEY (asker_id, asked_id, kind)))",

    R"(CREATE TABLE presence (
        user_id TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE,
        server_id TEXT NOT NULL,
        heartbeat BIGINT NOT NULL))",

    // The servers that share this database. One that has not beaten for a while is gone.
    R"(CREATE TABLE servers (
        server_id TEXT PRIMARY KEY,
        region TEXT NOT NULL,
        host TEXT NOT NULL,
        port BIGINT NOT NULL,
        fingerprint TEXT NOT NULL,
        heartbeat BIGINT NOT NULL))",

    // Letters for users who are online at another server, which takes them out in the order sent.
    R"(CREATE TABLE mail (
        letter_id BYTEA PRIMARY KEY,
        server_id TEXT NOT NULL,
        sent BIGINT NOT NULL,
        position BIGINT NOT NULL,
        receiver_id TEXT NOT NULL,
        frame BYTEA NOT NULL))",
    "CREATE INDEX mail_by_server ON mail (server_id, sent, position)",

    // Which server holds each room; a name is claimed here before its room is made.
    R"(CREATE TABLE rooms (
        version BYTEA NOT NULL,
        name BYTEA NOT NULL,
        server_id TEXT NOT NULL,
        PRIMARY KEY (version, name)))",
    "CREATE INDEX rooms_by_server ON rooms (server_id)",

    // Who is connected to the room network, at which server, and in which room, for the friend look-up.
    R"(CREATE TABLE room_users (
        user_id TEXT PRIMARY KEY,
        server_id TEXT NOT NULL,
        version BYTEA NOT NULL,
        room_name BYTEA NOT NULL))",
    "CREATE INDEX room_users_by_server ON room_users (server_id)",

    // A server renews its own presence, and that of servers which are down, without reading anyone else's.
    "CREATE INDEX presence_by_server ON presence (server_id)",
    // Since when the server's beats have come on time, one after another; it judges others only after a while of that.
    "ALTER TABLE servers ADD COLUMN steady_since BIGINT NOT NULL DEFAULT 0",

    // A user is online at each server that holds a session of theirs, and so may be at several at once.
    R"(CREATE TABLE presence_at_servers (
        user_id TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        server_id TEXT NOT NULL,
        heartbeat BIGINT NOT NULL,
        PRIMARY KEY (user_id, server_id)))",
    "INSERT INTO presence_at_servers SELECT user_id, server_id, heartbeat FROM presence",
    "DROP TABLE presence",
    "ALTER TABLE presence_at_servers RENAME TO presence",
    "CREATE INDEX presence_by_server ON presence (server_id)",

    // The process that beat last under the server's id: a token of its own, when it started, and where it runs.
    "ALTER TABLE servers ADD COLUMN run_token TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE servers ADD COLUMN run_started BIGINT NOT NULL DEFAULT 0",
    "ALTER TABLE servers ADD COLUMN run_place TEXT NOT NULL DEFAULT ''",

    // The rooms that their servers offer to random joins, for the other servers of the region. `terms` are the encoded
    // properties that a room lists in the lobby, and `opened` when it was first offered, by its server's clock.
    R"(CREATE TABLE room_offers (
        version BYTEA NOT NULL,
        name BYTEA NOT NULL,
        server_id TEXT NOT NULL,
        max_players BIGINT NOT NULL,
        free_places BIGINT NOT NULL,
        terms BYTEA NOT NULL,
        opened BIGINT NOT NULL,
        PRIMARY KEY (version, name)))",
    "CREATE INDEX room_offers_by_terms ON room_offers (version, terms, opened)",
    "CREATE INDEX room_offers_by_server ON room_offers (server_id)",

    // Whether the server makes no new rooms, as it last said: the others of its region send it no game to make one.
    "ALTER TABLE servers ADD COLUMN is_full BIGINT NOT NULL DEFAULT 0",
};

}  // namespace

void UpgradeSchema(Database& database) {
    database.Exclusively([&] {
        database.Transact(Database::Access::Write, [&] {
            database.Execute("CREATE TABLE IF NOT EXISTS schema_steps (step BIGINT PRIMARY KEY)");
            const int64_t version = *database.QueryNumber("SELECT COUNT(*) FROM schema_steps");
            if (version > std::ssize(kSteps)) throw StorageError("The database was written by a newer korvalen-server");
            for (int64_t step = version; step < std::ssize(kSteps); ++step) {
                database.Execute(kSteps[step]);
                database.Execute("INSERT INTO schema_steps VALUES ($1)", {step});
            }
        });
    });
}

Bytes LoadSharedKey(Database& database, const std::string& name, size_t size) {
    Bytes key;
    database.Transact(Database::Access::Write, [&] {
        database.Execute("INSERT INTO shared_keys VALUES ($1, $2) ON CONFLICT DO NOTHING",
                         {name, protocol::SecureRandomBytes(size)});
        database.Query("SELECT value FROM shared_keys WHERE name = $1", {name},
                       [&](const SqlRow& row) { key = row.Blob(0); });
    });
    return key;
}

}  // namespace korvalen::server
