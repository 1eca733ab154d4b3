#pragma once

#include "platform/backend/event_backend_client.h"
#include "services/menus/player_rows.h"

namespace korvalen {

class Scene;

// Fills the menus' lists of players from the second back end. That tells of one player at a time, so a list grows as
// the answers come; loading a list again drops the answers that are still due for the old one.
class PlayerLists {
public:
    // The id and the name are the player's own, and may change.
    PlayerLists(Scene& scene, EventBackendClient& client, const std::string& userID, const std::string& displayName)
        : _scene(scene), _client(client), _userID(userID), _displayName(displayName) {}

    void GetFriendsList();
    void RefreshAllFriendPanel();
    void GetOnlineFriendsForFriendlyMatch(int slot);
    void CheckOnlineFriendsForPopup();
    void OnFriendOffline(const std::string& id, const std::string& name);

    void SearchByDisplayName(const std::string& text);
    void GetGlobalLeaderboard();

private:
    template <class Row>
    struct GrowingList {
        std::vector<Row> rows;
        Lifetime load;

        void Restart() {
            rows.clear();
            load.Renew();
        }
    };
    using DetailHandler = std::function<void(const PlayerSummary&)>;

    void ListFriend(const protocol::FriendEntry& entry);
    void GetFriendLeaderboard(const std::vector<std::string>& ids);
    void ShowFriendsList(std::vector<RankedPlayer> rows);
    void GetAnOnlineFriendName();
    void ListFoundPlayers(const std::string& text, const std::vector<std::string>& ids);
    void GetPlayerLeaderboardResult();

    void LoadFriendEntries(std::function<void(const protocol::ScriptData&)> onLoaded);
    void LoadFriendDetail(const protocol::FriendEntry& entry, DetailHandler onLoaded);
    void LoadDetail(const std::string& id, DetailHandler onLoaded, FailureHandler onFailure);
    std::vector<RankedPlayer> Ranked(const EventBackendClient::Entries& entries) const;

    Scene& _scene;
    EventBackendClient& _client;
    const std::string& _userID;
    const std::string& _displayName;

    std::vector<RankedPlayer> _friendRows;
    GrowingList<PlayerSummary> _onlineFriends;
    GrowingList<OpenFriendRequest> _requests;
    GrowingList<PlayerSummary> _guests;
    GrowingList<FoundPlayer> _found;
};

}  // namespace korvalen
