/*
 * Applies one change to a room, choosing by the variant's alternative: settings are replaced
 * whole, while properties are merged key by key.
 */
#include "protocol/rooms/room_commands.h"

namespace korvalen::protocol::rooms {

void ApplyChange(Room& room, int32_t writerId, const RoomChange& change) {
    if (const auto* settings = std::get_if<RoomSettings>(&change)) {
        room.settings = *settings;
    } else if (const auto* ofRoom = std::get_if<RoomPropertiesChange>(&change)) {
        ApplyChanges(room.properties, ofRoom->changes);
    } else if (RoomPlayer* writer = room.FindPlayer(writerId)) {
        // Reached only for a member; a change from an unknown writer does nothing.
        ApplyChanges(writer->properties, std::get<PlayerPropertiesChange>(change).changes);
    }
}

}  // namespace korvalen::protocol::rooms
