#pragma once

#include "protocol/identity.h"
#include "protocol/rooms/region.h"
#include "protocol/rooms/room.h"
#include "protocol/wire/message.h"

// What a client says to the room network. None names its sender: that is whoever the ticket of Hello proved.
// Commands about a room are ignored outside one, since a kick may have crossed them on the way.
namespace korvalen::protocol::rooms {

// First, and once. Answered by Welcome or Goodbye.
struct Hello {
    Ticket ticket;
    std::string version;
    Region region = Region::None;

    void Describe(auto& fields) { fields(AtMost(ticket, kLongestTicket), AtMost(version, 128), region); }
};

// The server sends it back.
struct Ping {
    int64_t sentMs = 0;

    void Describe(auto& fields) { fields(sentMs); }
};

enum class EntryMode : uint8_t { Create, Join, JoinOrCreate, Rejoin, JoinRandom };

// Answered by Entered or EntryRefused.
struct Enter {
    EntryMode mode = EntryMode::Join;
    std::string name;
    RoomOptions options;
    RoomFilter filter;
    std::vector<UserId> expectedUsers;

    void Describe(auto& fields) { fields(AtMost(mode, EntryMode::JoinRandom), name, options, filter, expectedUsers); }
};

// Answered by Left.
struct Leave {};

// Answered by FriendsFound.
struct FindFriends {
    std::vector<UserId> userIds;

    void Describe(auto& fields) { fields(AtMost(userIds, 64)); }
};

struct PlayerPropertiesChange {
    Properties changes;

    void Describe(auto& fields) { fields(changes); }
};

struct RoomPropertiesChange {
    Properties changes;

    void Describe(auto& fields) { fields(changes); }
};

using RoomChange = std::variant<PlayerPropertiesChange, RoomPropertiesChange, RoomSettings>;

// The one rule for what a change does, so that the server's room and every client's copy stay equal.
void ApplyChange(Room& room, int32_t writerId, const RoomChange& change);

// Answered, in order, by Written to every member or by WriteRefused.
struct Write {
    RoomChange change;

    void Describe(auto& fields) { fields(change); }
};

struct Kick {
    int32_t playerId = kNoPlayerId;

    void Describe(auto& fields) { fields(playerId); }
};

struct RaiseEvent {
    uint8_t code = 0;
    PropertyValue content;
    EventReceivers receivers = EventReceivers::Others;

    void Describe(auto& fields) { fields(code, content, AtMost(receivers, EventReceivers::All)); }
};

// Replaces the player's link to the room's match, if any. Answered by LinkOpened. The client numbers its links, so that
// it can tell what was meant for an earlier one.
struct OpenLink {
    uint32_t link = 0;

    void Describe(auto& fields) { fields(link); }
};

struct CloseLink {};

// A reliable message between a runner and its relay, in either direction.
struct LinkMessage {
    uint32_t link = 0;
    Bytes bytes;

    void Describe(auto& fields) { fields(link, bytes); }
};

struct Command {
    static constexpr MessageType kType = TypeOf(Topic::Rooms, 1);

    std::variant<Hello, Ping, Enter, Leave, FindFriends, Write, Kick, RaiseEvent, OpenLink, CloseLink, LinkMessage>
        body;

    void Describe(auto& fields) { fields(body); }
};

}  // namespace korvalen::protocol::rooms
