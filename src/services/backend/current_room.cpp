/*
 * Asks the scene's RoomNetwork service whether the current room, if any, is full.
 */
#include "services/backend/current_room.h"

#include "engine/scene/scene.h"
#include "platform/rooms/room_network.h"

namespace korvalen {

bool IsCurrentRoomFull(Scene& scene) {
    const Room* room = scene.Services().Get<RoomNetwork>().CurrentRoom();
    return room && room->IsFull();
}

}  // namespace korvalen
