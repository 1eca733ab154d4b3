#include "server/rooms/room_table.h"

#include <fmt/core.h>

#include "server/cluster/id_list.h"
#include "server/cluster/server_table.h"
#include "server/host/refusal.h"
#include "server/social/presence_table.h"

namespace korvalen::server {

using protocol::ServerEntry;
using protocol::UserId;

namespace {

std::string AsText(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

std::optional<std::string> HolderOf(Database& database, const RoomName& room) {
    std::optional<std::string> holder;
    database.Query("SELECT server_id FROM rooms WHERE version = $1 AND name = $2",
                   {AsBlob(room.version), AsBlob(room.name)}, [&](const SqlRow& row) { holder = row.Text(0); });
    return holder;
}

void DeleteRoom(Database& database, const std::string& server, const RoomName& room) {
    database.Execute("DELETE FROM rooms WHERE version = $1 AND name = $2 AND server_id = $3",
                     {AsBlob(room.version), AsBlob(room.name), server});
}

void InsertRoom(Database& database, const std::string& server, const RoomName& room) {
    database.Execute("INSERT INTO rooms VALUES ($1, $2, $3) ON CONFLICT DO NOTHING",
                     {AsBlob(room.version), AsBlob(room.name), server});
}

void RenewRooms(Database& database, const std::string& server, const std::set<RoomName>& held) {
    std::set<RoomName> stored;
    database.Query("SELECT version, name FROM rooms WHERE server_id = $1", {server},
                   [&](const SqlRow& row) { stored.insert({AsText(row.Blob(0)), AsText(row.Blob(1))}); });
    for (const RoomName& room : stored) {
        if (!held.contains(room)) DeleteRoom(database, server, room);
    }
    // A name that another server took while this one seemed down stays that server's.
    for (const RoomName& room : held) {
        if (!stored.contains(room)) InsertRoom(database, server, room);
    }
}

void RenewUsers(Transaction& transaction, const std::string& server, const std::map<UserId, RoomUser>& connected) {
    std::map<UserId, RoomUser> stored;
    transaction.database.Query(
        "SELECT user_id, version, room_name FROM room_users WHERE server_id = $1", {server},
        [&](const SqlRow& row) { stored[row.Text(0)] = {AsText(row.Blob(1)), AsText(row.Blob(2))}; });
    for (const auto& [user, place] : stored) {
        if (!connected.contains(user)) RemoveRoomUser(transaction, server, user);
    }
    for (const auto& [user, place] : connected) {
        const auto found = stored.find(user);
        if (found == stored.end() || found->second != place) PlaceRoomUser(transaction, server, user, place);
    }
}

}  // namespace

std::optional<ServerEntry> ClaimRoom(Transaction& transaction, const std::string& server, const RoomName& room) {
    Database& database = transaction.database;
    InsertRoom(database, server, room);
    const std::string holder = HolderOf(database, room).value();
    if (holder == server) return std::nullopt;
    if (std::optional<ServerEntry> entry = FindServerUp(transaction, holder)) return entry;
    RefuseUnless(JudgesOthers(transaction, server), protocol::Failure::kUnavailable,
                 "The room's server cannot be told yet from one that is down");
    database.Execute("UPDATE rooms SET server_id = $3 WHERE version = $1 AND name = $2",
                     {AsBlob(room.version), AsBlob(room.name), server});
    return std::nullopt;
}

std::optional<ServerEntry> FindRoomElsewhere(Transaction& transaction, const std::string& server,
                                             const RoomName& room) {
    const std::optional<std::string> holder = HolderOf(transaction.database, room);
    if (!holder || *holder == server) return std::nullopt;
    return FindServerUp(transaction, *holder);
}

void ReleaseRoom(Transaction& transaction, const std::string& server, const RoomName& room) {
    DeleteRoom(transaction.database, server, room);
}

void PlaceRoomUser(Transaction& transaction, const std::string& server, const UserId& user, const RoomUser& place) {
    transaction.database.Execute(
        "INSERT INTO room_users VALUES ($1, $2, $3, $4) ON CONFLICT (user_id) DO UPDATE SET "
        "server_id = excluded.server_id, version = excluded.version, room_name = excluded.room_name",
        {user, server, AsBlob(place.version), AsBlob(place.room)});
}

void RemoveRoomUser(Transaction& transaction, const std::string& server, const UserId& user) {
    transaction.database.Execute("DELETE FROM room_users WHERE user_id = $1 AND server_id = $2", {user, server});
}

std::map<UserId, std::string> FindRoomUsersElsewhere(Transaction& transaction, const std::string& server,
                                                     const std::set<UserId>& users, const std::string& version) {
    std::map<UserId, std::string> rooms;
    if (users.empty()) return rooms;
    std::vector<SqlValue> arguments{AsBlob(version), server,
                                    transaction.now.AddSeconds(-kPresenceLifetimeSeconds).ticks};
    const std::string list = AppendIdList(arguments, users);
    transaction.database.Query(
        fmt::format("SELECT user_id, room_name FROM room_users JOIN servers USING (server_id) "
                    "WHERE version = $1 AND room_users.server_id <> $2 AND servers.heartbeat >= $3 AND user_id IN ({})",
                    list),
        arguments, [&](const SqlRow& row) { rooms.emplace(row.Text(0), AsText(row.Blob(1))); });
    return rooms;
}

void RenewRoomTables(Transaction& transaction, const std::string& server, const RoomHoldings& holdings) {
    Database& database = transaction.database;
    RenewRooms(database, server, holdings.rooms);
    RenewUsers(transaction, server, holdings.users);

    if (!JudgesOthers(transaction, server)) return;
    const int64_t oldestAlive = transaction.now.AddSeconds(-kPresenceLifetimeSeconds).ticks;
    for (const char* table : {"rooms", "room_users"}) {
        database.Execute(std::string("DELETE FROM ") + table +
                             " WHERE server_id <> $1 AND server_id NOT IN "
                             "(SELECT server_id FROM servers WHERE heartbeat >= $2)",
                         {server, oldestAlive});
    }
}

}  // namespace korvalen::server
