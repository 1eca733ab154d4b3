#pragma once

#include "protocol/rooms/datagram_seal.h"
#include "protocol/rooms/room_commands.h"
#include "protocol/rooms/room_errors.h"
#include "protocol/server_list.h"

// What the room network says to a client. Every member hears of a room's changes in the same order.
namespace korvalen::protocol::rooms {

struct Welcome {
    UserId userId;
    Region region = Region::None;

    void Describe(auto& fields) { fields(userId, region); }
};

// The session is refused or over, and the client should close the connection.
struct Goodbye {
    DisconnectCause cause = DisconnectCause::DisconnectedByServerLogic;

    void Describe(auto& fields) { fields(cause); }
};

struct Entered {
    Room room;
    int32_t playerId = kNoPlayerId;
    bool hasCreated = false;

    void Describe(auto& fields) { fields(room, playerId, hasCreated); }
};

struct EntryRefused {
    EntryMode mode = EntryMode::Join;
    RoomError error = RoomError::InvalidRequest;

    void Describe(auto& fields) { fields(mode, error); }
};

// At the player's own wish, or the master's.
struct Left {};

struct FriendsFound {
    std::vector<FriendLocation> friends;

    void Describe(auto& fields) { fields(friends); }
};

struct PlayerJoined {
    RoomPlayer player;

    void Describe(auto& fields) { fields(player); }
};

struct PlayerLeft {
    int32_t playerId = kNoPlayerId;

    void Describe(auto& fields) { fields(playerId); }
};

struct ActivityChanged {
    int32_t playerId = kNoPlayerId;
    bool isInactive = false;

    void Describe(auto& fields) { fields(playerId, isInactive); }
};

struct MasterChanged {
    int32_t playerId = kNoPlayerId;

    void Describe(auto& fields) { fields(playerId); }
};

struct Written {
    int32_t writerId = kNoPlayerId;
    RoomChange change;

    void Describe(auto& fields) { fields(writerId, change); }
};

struct WriteRefused {};

struct EventRaised {
    uint8_t code = 0;
    PropertyValue content;
    int32_t senderId = kNoPlayerId;

    void Describe(auto& fields) { fields(code, content, senderId); }
};

struct LinkOpened {
    uint32_t link = 0;
    DatagramChannel channel;

    void Describe(auto& fields) { fields(link, channel); }
};

// The room of an Enter is held by another server of the same database, where the client should ask again.
struct Moved {
    EntryMode mode = EntryMode::Join;
    std::string name;
    ServerEntry server;

    void Describe(auto& fields) { fields(AtMost(mode, EntryMode::JoinRandom), name, server); }
};

struct Notice {
    static constexpr MessageType kType = TypeOf(Topic::Rooms, 2);

    std::variant<Welcome, Goodbye, Ping, Entered, EntryRefused, Left, FriendsFound, PlayerJoined, PlayerLeft,
                 ActivityChanged, MasterChanged, Written, WriteRefused, EventRaised, LinkOpened, LinkMessage, Moved>
        body;

    void Describe(auto& fields) { fields(body); }
};

}  // namespace korvalen::protocol::rooms
