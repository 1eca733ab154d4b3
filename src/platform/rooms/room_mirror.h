#pragma once

#include <deque>

#include "platform/rooms/room_types.h"
#include "protocol/rooms/room_commands.h"

namespace korvalen {

// The client's copy of its room: what the server has confirmed, and over it the local player's writes that are still
// on their way. The server answers those in order, so every copy ends up equal.
class RoomMirror {
public:
    using Change = protocol::rooms::RoomChange;

    // Throws MalformedMessage unless the player is in the room.
    RoomMirror(Room room, int32_t localId);

    const Room& Shown() const { return _shown; }
    const RoomPlayer& LocalPlayer() const { return *_shown.FindPlayer(_localId); }
    bool HasUnconfirmedWrites() const { return !_unconfirmed.empty(); }

    void Write(Change change);

    // The server's news. These throw MalformedMessage for news that does not fit the room.
    void Confirm(int32_t writerId, const Change& change);
    void TakeBackOldestWrite();
    void Add(const RoomPlayer& player);
    void Remove(int32_t playerId);
    void SetInactive(int32_t playerId, bool isInactive);
    void SetMaster(int32_t playerId);

    // A copy, which a listener cannot invalidate. Throws MalformedMessage for a stranger.
    RoomPlayer Player(int32_t playerId) const;

private:
    void Refresh();

    int32_t _localId;
    Room _confirmed;
    std::deque<Change> _unconfirmed;
    Room _shown;
};

}  // namespace korvalen
