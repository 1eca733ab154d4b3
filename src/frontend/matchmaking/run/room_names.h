#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/rooms/room_types.h"

namespace korvalen {

class AssetStore;
class Random;

// Room names that a player can read out to a friend, such as "BraveWolf521". The number tells the room's region.
class RoomNames {
public:
    RoomNames() = default;

    // Throws DataError for a list without a usable entry.
    explicit RoomNames(const AssetStore& assets);

    // Only a name that uses the dictionary alone passes validation; the others end in a further number.
    std::string GetRandomRoomName(Random& random, Region region, bool useOnlyDictionary) const;

    // None for anything but a valid name.
    Region GetRegionAndValidate(std::string_view roomName) const;

private:
    std::vector<std::string> _adjectives;
    std::vector<std::string> _words;
};

}  // namespace korvalen
