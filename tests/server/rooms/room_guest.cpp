/*
 * Turns what a room client tells its listener into lines of text, so that a test can wait for one
 * event and compare all that came before it. The callbacks append to a single list, and HearUntil
 * polls the network and the client until its line is there, then takes the lines out from the
 * front. A guest needs the id and ticket of an account that was registered on the server first.
 */
#include "server/rooms/room_guest.h"

#include <algorithm>

#include <fmt/core.h>

#include "server/test_player.h"

namespace korvalen {

RoomAuthentication RegisterForRooms(Network& network, const ServerEndpoint& server) {
    const TestPlayer player(network, server);
    return {player.Id(), player.client.LoginTicket()};
}

std::pair<RoomAuthentication, RoomAuthentication> RegisterFriendsForRooms(Network& network,
                                                                          const ServerEndpoint& server) {
    TestPlayer one(network, server);
    TestPlayer other(network, server);
    one.Befriend(other);
    return {{one.Id(), one.client.LoginTicket()}, {other.Id(), other.client.LoginTicket()}};
}

RoomGuest::RoomGuest(Network& network, ServerDirectory& directory, const Clock& clock,
                     RoomAuthentication authentication)
    : rooms(network, directory, clock), _network(network) {
    rooms.SetAuthentication(std::move(authentication));
    rooms.AddListener(*this);
}

// The class declares the directory before the client, so it exists when the client is given a
// reference to it and is destroyed after the client.
RoomGuest::RoomGuest(Network& network, const ServerEndpoint& server, const Clock& clock,
                     RoomAuthentication authentication)
    : _ownDirectory(std::make_unique<FixedServerDirectory>(server)),
      rooms(network, *_ownDirectory, clock),
      _network(network) {
    rooms.SetAuthentication(std::move(authentication));
    rooms.AddListener(*this);
}

// A line heard before the call counts too. With "Joined", "PlayerJoined 2" and "Left" in the list,
// waiting for "PlayerJoined 2" returns the first two and keeps "Left" for the next call.
std::vector<std::string> RoomGuest::HearUntil(const std::string& line) {
    PollUntil(_network, [&] {
        rooms.Poll();
        return std::ranges::count(_heard, line) > 0;
    });
    // The step past the found line relies on the wait above, since without a match it would go
    // beyond the end.
    const auto end = std::ranges::find(_heard, line) + 1;
    std::vector<std::string> lines(_heard.begin(), end);
    _heard.erase(_heard.begin(), end);
    return lines;
}

void RoomGuest::Connect() {
    rooms.Connect("1", Region::None);
    HearUntil("Connected");
}

void RoomGuest::Note(std::string_view what, int number) {
    Note(fmt::format("{} {}", what, number));
}

void RoomGuest::OnUpdatedFriendList(std::span<const FriendLocation> found) {
    // Stored before the line is noted, so whoever hears "Friends" can read the new list.
    friends.assign(found.begin(), found.end());
    Note("Friends");
}

void RoomGuest::OnNetworkPlayerActivityChanged(const RoomPlayer& player) {
    Note(player.isInactive ? "Inactive" : "Active", player.id);
}

void RoomGuest::OnNetworkPlayerPropertiesChanged(const RoomPlayer& player, const Properties&) {
    Note("PlayerChanged", player.id);
}

void RoomGuest::OnEvent(uint8_t code, const PropertyValue& content, int32_t senderId) {
    // Content other than text is written as "?", as in "Event 10 ? from 2".
    const std::string* text = std::get_if<std::string>(&content);
    Note(fmt::format("Event {} {} from {}", code, text ? *text : "?", senderId));
}

}  // namespace korvalen
