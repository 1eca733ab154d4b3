#pragma once

#include <map>
#include <optional>
#include <set>

#include "protocol/server_list.h"
#include "server/storage/transaction.h"

// Which server of a shared database holds each room, and who is connected to which server's room network. A row of a
// server that is down counts for nothing. Names and versions are a client's text, kept as bytes.
namespace korvalen::server {

struct RoomName {
    std::string version;
    std::string name;

    auto operator<=>(const RoomName&) const = default;
};

// Where a user is on this server's room network.
struct RoomUser {
    std::string version;
    std::string room;  // empty outside one

    bool operator==(const RoomUser&) const = default;
};

// Takes the name for this server, unless another server that is up holds it; then that one is returned. Refuses, as
// unavailable for now, to take it from one that is down while this server judges no others.
std::optional<protocol::ServerEntry> ClaimRoom(Transaction& transaction, const std::string& server,
                                               const RoomName& room);

// Another server that is up and holds the room.
std::optional<protocol::ServerEntry> FindRoomElsewhere(Transaction& transaction, const std::string& server,
                                                       const RoomName& room);

// Does nothing if the room has since been taken by another server. Withdraws its offer too.
void ReleaseRoom(Transaction& transaction, const std::string& server, const RoomName& room);

// How a room that its holder offers to random joins stands: open, visible, with an active member and a free place.
// The terms are the encoded values of the properties that it lists in the lobby, which is all that another server
// matches a random join against.
struct RoomOffer {
    int32_t maxPlayers = 0;
    int32_t freePlaces = 0;
    Bytes terms;

    bool operator==(const RoomOffer&) const = default;
};

// What a random join asks for: terms encoded as a RoomOffer's, and 0 players for any size.
struct RoomWish {
    Bytes terms;
    int32_t maxPlayers = 0;
    int32_t places = 1;
};

// Without an offer, withdraws the room's.
void OfferRoom(Transaction& transaction, const std::string& server, const RoomName& room,
               const std::optional<RoomOffer>& offer);

struct OfferedRoom {
    std::string name;
    protocol::ServerEntry server;

    bool operator==(const OfferedRoom&) const = default;
};

// The oldest room offered on the wished terms by the other servers of the region that are up.
std::optional<OfferedRoom> FindOfferedRoom(Transaction& transaction, const std::string& server, protocol::Region region,
                                           const std::string& version, const RoomWish& wish);

void PlaceRoomUser(Transaction& transaction, const std::string& server, const protocol::UserId& user,
                   const RoomUser& place);
// Does nothing if the user has since connected to another server.
void RemoveRoomUser(Transaction& transaction, const std::string& server, const protocol::UserId& user);

// The rooms in which other servers that are up have those of the users who are connected with this version; empty
// outside one.
std::map<protocol::UserId, std::string> FindRoomUsersElsewhere(Transaction& transaction, const std::string& server,
                                                               const std::set<protocol::UserId>& users,
                                                               const std::string& version);

// What this server really holds, to mend the tables after a crash or a failed write.
struct RoomHoldings {
    std::set<RoomName> rooms;
    std::map<protocol::UserId, RoomUser> users;
    std::map<RoomName, RoomOffer> offers;
};

// Makes this server's rows agree with its holdings, and deletes those of servers that are down if it judges others.
void RenewRoomTables(Transaction& transaction, const std::string& server, const RoomHoldings& holdings);

}  // namespace korvalen::server
