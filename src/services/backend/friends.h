#pragma once

#include <map>

#include "platform/backend/backend_client.h"
#include "services/menus/player_rows.h"

namespace korvalen {

class OwnPlayer;
class Scene;

// The player's friends and open requests, each with a recent copy of that user's player object, and the panels and
// the popup that show them. The copies change only once the back end has stored a change.
class Friends {
public:
    Friends(Scene& scene, BackendClient& client, const OwnPlayer& own) : _scene(scene), _client(client), _own(own) {}

    bool IsFriend(const protocol::UserId& id) const { return _friendCache.contains(id); }

    // Empty unless that is a friend who is online.
    std::string ServiceRoomOf(const protocol::UserId& id) const;

    void fillFriendCache(const protocol::PlayerObject& player, std::function<void()> onReload);
    void RefreshAllFriendPanel();

    void Ask(const protocol::UserId& id);
    void Accept(const protocol::UserId& id);
    void Decline(const protocol::UserId& id);

    void CheckOnlineFriendsForPopup();
    void GetOnlineFriendsForFriendlyMatch(int slot);

    // False for a message that is not about friends.
    bool HandleNews(const protocol::ServiceMessage& message);

private:
    using Cache = std::map<protocol::UserId, protocol::PlayerObject>;

    void OnFriendRequest(const protocol::UserId& id);
    void OnFriendOnline(const protocol::UserId& id, const std::string& serviceRoomId);
    void OnFriendOffline(const protocol::UserId& id);

    void redrawAllFriendPanel() const;
    void GetAnOnlineFriendName();

    // Loads those who were last known to be online, and hands on those whose objects came and say that they still are.
    void ReloadOnlineFriends(std::function<void(const std::vector<PlayerSummary>&)> onLoaded);
    std::vector<PlayerSummary> OnlineFriends() const;
    std::vector<RankedPlayer> FriendLeaderboard() const;
    std::vector<OpenFriendRequest> OpenRequests() const;
    std::vector<const protocol::PlayerObject*> FriendsByPoints() const;
    PlayerSummary Summarize(const protocol::PlayerObject& player) const;

    Scene& _scene;
    BackendClient& _client;
    const OwnPlayer& _own;
    Cache _friendCache;
    Cache _requestedFriendCache;  // have asked the player
    Cache _pendingFriendCache;    // the player has asked them
};

}  // namespace korvalen
