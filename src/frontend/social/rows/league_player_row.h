#pragma once

#include "engine/scene/component.h"
#include "frontend/social/player_widgets.h"

namespace korvalen {

// One place of a leaderboard. The player's own is tinted.
class LeaguePlayerRow final : public Component {
public:
    static LeaguePlayerRow& Build(SceneObject& list, std::string name = "leaguePlayerRow");

    void SetLeaguePlayerRow(const RankedPlayer& player);

private:
    RankMedal _rank;
    Avatar _avatar;
    Handle<ui::Text> _playerNameText;
    Handle<ui::Text> _pointText;
};

// The same among friends, with a way to each one's profile.
class FriendLeaderboardPlayerRow final : public Component {
public:
    static FriendLeaderboardPlayerRow& Build(SceneObject& list);

    void SetFriendLeaderboardPlayerRow(const RankedPlayer& player);

private:
    std::string _userID;
    Handle<LeaguePlayerRow> _place;
    Handle<SceneObject> _profileButton;
};

}  // namespace korvalen
