/*
 * Keeps a server's rooms in a list, oldest first, with a map from version and name to each room's
 * place in it. Create adds to both and Close takes from both, so the two stay in step. A room
 * closes through NoteDeparture, when a user has gone and nobody active is left, or through Sweep,
 * when it has expired; both end in Close, which then calls the close handler.
 */
#include "server/rooms/room_directory.h"

#include <algorithm>

namespace korvalen::server {

ListedRoom* RoomDirectory::Find(const std::string& version, const std::string& name) {
    const auto found = _byVersionAndName.find({version, name});
    return found == _byVersionAndName.end() ? nullptr : &*found->second;
}

std::vector<std::pair<std::string, std::string>> RoomDirectory::Names() const {
    std::vector<std::pair<std::string, std::string>> names;
    names.reserve(_byVersionAndName.size());
    for (const auto& [name, listed] : _byVersionAndName) names.push_back(name);
    return names;
}

ListedRoom* RoomDirectory::FindRandom(const std::string& version, const protocol::UserId& user,
                                      const protocol::rooms::Enter& request) {
    ListedRoom* oldest = nullptr;
    // The walk goes on past the first room with a place, because a later one may still keep the
    // user's own.
    for (ListedRoom& listed : _rooms) {
        const HostedRoom& room = listed.room;
        if (listed.version != version || !room.IsOfferedTo(request.filter)) continue;
        if (room.IsInactiveMember(user)) return &listed;
        // A party that comes to a random match must find room for all of it.
        if (!oldest && room.HasActiveMembers() && !room.ObstacleTo(user, request.expectedUsers) &&
            room.HasPlacesFor(user, request.expectedUsers)) {
            oldest = &listed;
        }
    }
    return oldest;
}

ListedRoom& RoomDirectory::Create(const std::string& version, const std::string& name,
                                  const protocol::RoomOptions& options) {
    const auto listed = _rooms.insert(_rooms.end(), {version, HostedRoom(name, options, _limits)});
    _byVersionAndName.emplace(std::pair(version, name), listed);
    return *listed;
}

void RoomDirectory::NoteDeparture(ListedRoom& listed, const protocol::UserId& user, double now) {
    if (listed.room.HasActiveMembers()) return;
    if (listed.room.HasExpired(now)) return Close(listed);

    listed.abandonedBy = user;
    const auto isAbandonedByUser = [&](const ListedRoom& other) {
        return !other.room.HasActiveMembers() && other.abandonedBy == user;
    };
    // The count includes the room just marked. With a limit of 2, the third abandoned room closes
    // the oldest, which may be this very one, so the caller must not use listed afterwards.
    if (static_cast<size_t>(std::ranges::count_if(_rooms, isAbandonedByUser)) > _limits.abandonedRoomsPerUser) {
        Close(*std::ranges::find_if(_rooms, isAbandonedByUser));
    }
}

void RoomDirectory::Sweep(double now, const std::function<void(ListedRoom&)>& onChange) {
    for (auto next = _rooms.begin(); next != _rooms.end();) {
        // Steps on first, as Close erases the element that the iterator would otherwise stand on.
        ListedRoom& listed = *next++;
        const bool hasChanged = listed.room.RemoveExpiredPlayers(now);
        if (listed.room.HasExpired(now)) {
            Close(listed);
        } else if (hasChanged) {
            onChange(listed);
        }
    }
}

void RoomDirectory::Close(const ListedRoom& listed) {
    // The key is a copy, since the erase destroys listed and the handler still needs both strings.
    auto key = std::pair(listed.version, listed.room.State().name);
    _rooms.erase(_byVersionAndName.extract(key).mapped());
    _onClose(key.first, key.second);
}

}  // namespace korvalen::server
