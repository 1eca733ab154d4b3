#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>

#include "server/rooms/hosted_room.h"

namespace korvalen::server {

class PlacedMatch;

struct ListedRoom {
    std::string version;
    HostedRoom room;
    // From the first link to it until the room closes.
    std::shared_ptr<PlacedMatch> match;
    // The user who was the last to be active in it.
    protocol::UserId abandonedBy;
};

// The rooms of this server. Each version of the game has names of its own, and sees no other's rooms.
class RoomDirectory {
public:
    using CloseHandler = std::function<void(const std::string& version, const std::string& name)>;

    // Told of each room once it has closed.
    RoomDirectory(const RoomLimits& limits, CloseHandler onClose) : _limits(limits), _onClose(std::move(onClose)) {}

    bool IsFull() const { return _rooms.size() >= _limits.rooms; }

    ListedRoom* Find(const std::string& version, const std::string& name);
    bool Holds(const std::string& version, const std::string& name) const {
        return _byVersionAndName.contains({version, name});
    }
    std::vector<std::pair<std::string, std::string>> Names() const;

    // The oldest room that is offered and has a place, but first of all one in which the user still holds a place.
    ListedRoom* FindRandom(const std::string& version, const protocol::UserId& user,
                           const protocol::rooms::Enter& request);
    const ListedRoom* FindRandom(const std::string& version, const protocol::UserId& user,
                                 const protocol::rooms::Enter& request) const {
        return const_cast<RoomDirectory&>(*this).FindRandom(version, user, request);
    }

    // The name must be free. A room stays where it is for as long as it has an active member.
    ListedRoom& Create(const std::string& version, const std::string& name, const protocol::RoomOptions& options);

    // To be called when a user has gone from a room, which may close it.
    void NoteDeparture(ListedRoom& listed, const protocol::UserId& user, double now);

    // Ends the players and rooms whose time-to-live has passed, and tells of each room that stays but lost a player or
    // a kept place.
    void Sweep(double now, const std::function<void(ListedRoom&)>& onChange);

    // In the order of their making.
    void ForEach(const std::function<void(ListedRoom&)>& visit) {
        for (ListedRoom& listed : _rooms) visit(listed);
    }

private:
    using Rooms = std::list<ListedRoom>;

    void Close(const ListedRoom& listed);

    const RoomLimits& _limits;
    CloseHandler _onClose;
    Rooms _rooms;  // Oldest first.
    std::map<std::pair<std::string, std::string>, Rooms::iterator> _byVersionAndName;
};

}  // namespace korvalen::server
