/*
 * Keeps the database rows through which servers sharing it learn which rooms, users and offers
 * each one holds. A claim settles who owns a room's name by inserting a row and reading back whose
 * it is; look-ups join on the servers' heartbeats, so that rows of a server that stopped beating
 * are passed over. Deletes of single rows name the writing server, which keeps a late write from
 * removing what another server has since taken. The renewal compares the stored rows with what the
 * server holds now, writes the differences, and then may sweep out rows of servers that are down.
 */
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

// Versions and names are written as blobs, so they come back as bytes and are turned into text
// here before they serve as keys.
std::string AsText(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

std::optional<std::string> HolderOf(Database& database, const RoomName& room) {
    std::optional<std::string> holder;
    database.Query("SELECT server_id FROM rooms WHERE version = $1 AND name = $2",
                   {AsBlob(room.version), AsBlob(room.name)}, [&](const SqlRow& row) { holder = row.Text(0); });
    return holder;
}

// Does nothing when the name has passed to another server, so a late release cannot take away the
// new holder's room.
void DeleteRoom(Database& database, const std::string& server, const RoomName& room) {
    database.Execute("DELETE FROM rooms WHERE version = $1 AND name = $2 AND server_id = $3",
                     {AsBlob(room.version), AsBlob(room.name), server});
}

// A name already taken is no error and its row stays as it was, so a caller that must know who
// holds it has to read the row back, as ClaimRoom does.
void InsertRoom(Database& database, const std::string& server, const RoomName& room) {
    database.Execute("INSERT INTO rooms VALUES ($1, $2, $3) ON CONFLICT DO NOTHING",
                     {AsBlob(room.version), AsBlob(room.name), server});
}

void WithdrawOffer(Database& database, const std::string& server, const RoomName& room) {
    database.Execute("DELETE FROM room_offers WHERE version = $1 AND name = $2 AND server_id = $3",
                     {AsBlob(room.version), AsBlob(room.name), server});
}

// Writes the differences alone. With A and B stored, and B changed and C new in what is held, A is
// withdrawn, B and C are written, and an unchanged offer costs no write.
void RenewOffers(Transaction& transaction, const std::string& server, const std::map<RoomName, RoomOffer>& held) {
    std::map<RoomName, RoomOffer> stored;
    transaction.database.Query(
        "SELECT version, name, max_players, free_places, terms FROM room_offers WHERE server_id = $1", {server},
        [&](const SqlRow& row) {
            stored[{AsText(row.Blob(0)), AsText(row.Blob(1))}] = {static_cast<int32_t>(row.Number(2)),
                                                                  static_cast<int32_t>(row.Number(3)), row.Blob(4)};
        });
    for (const auto& [room, offer] : stored) {
        if (!held.contains(room)) WithdrawOffer(transaction.database, server, room);
    }
    for (const auto& [room, offer] : held) {
        const auto found = stored.find(room);
        if (found == stored.end() || found->second != offer) OfferRoom(transaction, server, room, offer);
    }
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

// Unlike a room's name, a user's row is taken over from another server: a connected user without a
// row under this server goes through PlaceRoomUser, which overwrites the holder.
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

// Empty means that the name is now this server's; an entry names the server that keeps it. If B
// holds the name and A claims it, A's insert changes nothing and B is read back: B's entry is
// returned while B is up, otherwise the row is moved to A.
std::optional<ServerEntry> ClaimRoom(Transaction& transaction, const std::string& server, const RoomName& room) {
    Database& database = transaction.database;
    InsertRoom(database, server, room);
    // Counts on the insert having left a row for the name, either this server's new one or the one
    // it ran into.
    const std::string holder = HolderOf(database, room).value();
    if (holder == server) return std::nullopt;
    if (std::optional<ServerEntry> entry = FindServerUp(transaction, holder)) return entry;
    // Finding no entry for the holder is not enough to take its room: this server must also be in
    // a position to judge others, or two servers could end up running the same name.
    RefuseUnless(JudgesOthers(transaction, server), protocol::Failure::kUnavailable,
                 "The room's server cannot be told yet from one that is down");
    database.Execute("UPDATE rooms SET server_id = $3 WHERE version = $1 AND name = $2",
                     {AsBlob(room.version), AsBlob(room.name), server});
    return std::nullopt;
}

// Empty covers three cases: nobody holds the name, this server does, or its holder is not up. It
// changes no row, so a name left by a server that is down is still there for ClaimRoom to take
// over.
std::optional<ServerEntry> FindRoomElsewhere(Transaction& transaction, const std::string& server,
                                             const RoomName& room) {
    const std::optional<std::string> holder = HolderOf(transaction.database, room);
    if (!holder || *holder == server) return std::nullopt;
    return FindServerUp(transaction, *holder);
}

// The offer goes with the name, or random joins at other servers would still be sent to a room
// that has closed.
void ReleaseRoom(Transaction& transaction, const std::string& server, const RoomName& room) {
    DeleteRoom(transaction.database, server, room);
    WithdrawOffer(transaction.database, server, room);
}

void OfferRoom(Transaction& transaction, const std::string& server, const RoomName& room,
               const std::optional<RoomOffer>& offer) {
    // The row goes, and its opening time with it: a room offered again later queues behind those
    // offered meanwhile.
    if (!offer) return WithdrawOffer(transaction.database, server, room);
    // A room keeps its place in the order from when it was first offered.
    transaction.database.Execute(
        "INSERT INTO room_offers VALUES ($1, $2, $3, $4, $5, $6, $7) ON CONFLICT (version, name) DO UPDATE SET "
        "server_id = excluded.server_id, max_players = excluded.max_players, free_places = excluded.free_places, "
        "terms = excluded.terms",
        {AsBlob(room.version), AsBlob(room.name), server, offer->maxPlayers, offer->freePlaces, offer->terms,
         transaction.now.ticks});
}

// Terms must match byte for byte as encoded, so a room that lists one property more than the wish
// is passed over. A user who brings one expected user wishes for 2 places: an offer with 1 free is
// skipped, one with 2 will do.
std::optional<OfferedRoom> FindOfferedRoom(Transaction& transaction, const std::string& server, protocol::Region region,
                                           const std::string& version, const RoomWish& wish) {
    std::vector<SqlValue> arguments{AsBlob(version),
                                    wish.terms,
                                    server,
                                    wish.places,
                                    std::string(protocol::RegionCode(region)),
                                    transaction.now.AddSeconds(-kPresenceLifetimeSeconds).ticks};
    std::string query =
        "SELECT name, room_offers.server_id FROM room_offers JOIN servers USING (server_id) "
        "WHERE version = $1 AND terms = $2 AND room_offers.server_id <> $3 AND free_places >= $4 AND region = $5 "
        "AND heartbeat >= $6";
    // Zero accepts a room of any size. The condition and its argument are added together, since $7
    // exists only then.
    if (wish.maxPlayers != 0) {
        arguments.emplace_back(wish.maxPlayers);
        query += " AND max_players = $7";
    }
    std::optional<std::pair<std::string, std::string>> found;
    transaction.database.Query(query + " ORDER BY opened LIMIT 1", arguments,
                               [&](const SqlRow& row) { found.emplace(AsText(row.Blob(0)), row.Text(1)); });
    if (!found) return std::nullopt;
    std::optional<ServerEntry> holder = FindServerUp(transaction, found->second);
    if (!holder) return std::nullopt;
    return OfferedRoom{std::move(found->first), std::move(*holder)};
}

void PlaceRoomUser(Transaction& transaction, const std::string& server, const UserId& user, const RoomUser& place) {
    transaction.database.Execute(
        "INSERT INTO room_users VALUES ($1, $2, $3, $4) ON CONFLICT (user_id) DO UPDATE SET "
        "server_id = excluded.server_id, version = excluded.version, room_name = excluded.room_name",
        {user, server, AsBlob(place.version), AsBlob(place.room)});
}

// A user who has already connected to another server has that server in their row, so the goodbye
// from the former one leaves it alone.
void RemoveRoomUser(Transaction& transaction, const std::string& server, const UserId& user) {
    transaction.database.Execute("DELETE FROM room_users WHERE user_id = $1 AND server_id = $2", {user, server});
}

std::map<UserId, std::string> FindRoomUsersElsewhere(Transaction& transaction, const std::string& server,
                                                     const std::set<UserId>& users, const std::string& version) {
    std::map<UserId, std::string> rooms;
    if (users.empty()) return rooms;
    std::vector<SqlValue> arguments{AsBlob(version), server,
                                    transaction.now.AddSeconds(-kPresenceLifetimeSeconds).ticks};
    // The ids are added after the three arguments above, which the query refers to as $1 to $3.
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
    RenewOffers(transaction, server, holdings.offers);

    // This server's own rows are renewed in any case; those of others are left until it can tell
    // which servers are down.
    if (!JudgesOthers(transaction, server)) return;
    const int64_t oldestAlive = transaction.now.AddSeconds(-kPresenceLifetimeSeconds).ticks;
    for (const char* table : {"rooms", "room_users", "room_offers"}) {
        // Also catches rows whose server has no entry in servers at all. This server is exempt, so
        // a late heartbeat of its own cannot wipe what was just renewed. A table's name cannot be
        // a bound argument, hence the fixed list.
        database.Execute(std::string("DELETE FROM ") + table +
                             " WHERE server_id <> $1 AND server_id NOT IN "
                             "(SELECT server_id FROM servers WHERE heartbeat >= $2)",
                         {server, oldestAlive});
    }
}

}  // namespace korvalen::server
