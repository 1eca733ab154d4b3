#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/rooms/properties.h"

namespace korvalen::protocol {

constexpr int32_t kNoPlayerId = -1;

// A member of a room.
struct RoomPlayer {
    // Counts from 1 in order of arrival and is never given out twice in one room.
    int32_t id = kNoPlayerId;
    std::string userId;
    bool isMaster = false;
    // The player has lost the connection and keeps the place until the room's player time-to-live has passed.
    bool isInactive = false;
    Properties properties;

    bool operator==(const RoomPlayer&) const = default;
    void Describe(auto& fields) { fields(id, userId, isMaster, isInactive, properties); }
};

// Who may find and enter a room.
struct RoomSettings {
    bool isOpen = true;
    // Only a visible room is offered to a random join.
    bool isVisible = true;
    // 0 is as many as the server allows.
    int32_t maxPlayers = 0;
    // The keys of the properties that the room offers itself by; see RoomFilter.
    std::vector<std::string> lobbyProperties;

    bool operator==(const RoomSettings&) const = default;
    void Describe(auto& fields) { fields(isOpen, isVisible, maxPlayers, lobbyProperties); }
};

// A room, as all of its members see it.
struct Room {
    std::string name;
    RoomSettings settings;
    Properties properties;
    // In order of arrival, inactive members included.
    std::vector<RoomPlayer> players;

    int32_t PlayerCount() const { return static_cast<int32_t>(players.size()); }
    bool IsFull() const { return PlayerCount() == settings.maxPlayers; }

    const RoomPlayer* FindPlayer(int32_t id) const;
    RoomPlayer* FindPlayer(int32_t id);
    const RoomPlayer* FindUser(std::string_view userId) const;

    // Makes this player the only master.
    void SetMaster(int32_t id);

    bool operator==(const Room&) const = default;
    void Describe(auto& fields) { fields(name, settings, properties, players); }
};

struct RoomOptions {
    RoomSettings settings;
    // How long a player who lost the connection keeps the place.
    int32_t playerTtlMs = 0;
    // How long the room outlives its last member, active or not.
    int32_t emptyRoomTtlMs = 0;
    Properties properties;

    void Describe(auto& fields) { fields(settings, playerTtlMs, emptyRoomTtlMs, properties); }
};

// What a random join looks for. A room must hold an equal value for every expected property that it lists in the
// lobby, and no different value for any other, so that a room which has stopped listing a flag is still judged by it.
struct RoomFilter {
    Properties expectedProperties;
    // 0 accepts any size.
    int32_t expectedMaxPlayers = 0;

    void Describe(auto& fields) { fields(expectedProperties, expectedMaxPlayers); }
};

// Where the friend look-up found a user.
struct FriendLocation {
    std::string userId;
    bool isOnline = false;
    // Empty outside a room.
    std::string room;

    bool IsInRoom() const { return !room.empty(); }
    bool operator==(const FriendLocation&) const = default;
    void Describe(auto& fields) { fields(userId, isOnline, room); }
};

enum class EventReceivers : uint8_t { Others, All };

}  // namespace korvalen::protocol
