#pragma once

#include "platform/backend/backend_client.h"
#include "services/menus/player_rows.h"

namespace korvalen {

class Friends;
class Scene;

// Looks other players up: by rank, by name and by id.
class PlayerDirectory {
public:
    PlayerDirectory(Scene& scene, BackendClient& client, const Friends& friends)
        : _scene(scene), _client(client), _friends(friends) {}

    // `player` is pinned at once, and again with a rank if they are among the best.
    void GetGlobalLeaderboard(const RankedPlayer& player);

    void SearchByDisplayName(const std::string& text);
    void LoadProfile(const protocol::UserId& id, std::function<void(const PlayerSummary&)> action);

private:
    void ShowMatches(const std::string& text, const std::vector<protocol::PlayerObject>& fromTextOn) const;

    Scene& _scene;
    BackendClient& _client;
    const Friends& _friends;
};

}  // namespace korvalen
