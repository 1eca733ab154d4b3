/*
 * Searches a room's members and marks its master. The pointers lead into the players vector, so
 * adding or removing members can invalidate them.
 */
#include "protocol/rooms/room.h"

#include <algorithm>
#include <utility>

namespace korvalen::protocol {

const RoomPlayer* Room::FindPlayer(int32_t id) const {
    const auto found = std::ranges::find(players, id, &RoomPlayer::id);
    return found == players.end() ? nullptr : &*found;
}

RoomPlayer* Room::FindPlayer(int32_t id) {
    return const_cast<RoomPlayer*>(std::as_const(*this).FindPlayer(id));
}

const RoomPlayer* Room::FindUser(std::string_view userId) const {
    const auto found = std::ranges::find(players, userId, &RoomPlayer::userId);
    return found == players.end() ? nullptr : &*found;
}

// An id that no member has leaves the room without a master.
void Room::SetMaster(int32_t id) {
    for (RoomPlayer& player : players) player.isMaster = player.id == id;
}

}  // namespace korvalen::protocol
