/*
 * Builds and fills leaderboard rows. FriendLeaderboardPlayerRow does not repeat the layout: it
 * adds itself to the object of a finished LeaguePlayerRow, lets that one show the place, and
 * contributes only the profile button.
 */
#include "frontend/social/rows/league_player_row.h"

#include "frontend/social/list_layout.h"
#include "frontend/social/panels/friend_profile_panel.h"

namespace korvalen {

using namespace kit;

LeaguePlayerRow& LeaguePlayerRow::Build(SceneObject& list, std::string name) {
    const Widget row = PlayerRow(list, std::move(name), 136).With<LeaguePlayerRow>();
    row->_rank = RankMedal::Build(row);
    row->_avatar = Avatar::Build(row, 100);
    row->_playerNameText = Heading(row, "playerNameText", "", {.size = 56, .align = Align::Start});
    row->_pointText = Counter(row, "pointText", "trophy");
    return *row;
}

void LeaguePlayerRow::SetLeaguePlayerRow(const RankedPlayer& player) {
    _rank.Show(player.rank);
    _avatar.Show(player.id);
    _playerNameText->SetText(player.displayName);
    _pointText->SetText(std::to_string(player.point));
    if (player.isPlayer) Object().Get<ui::Image>()->SetColor(kPlayerColor);
}

FriendLeaderboardPlayerRow& FriendLeaderboardPlayerRow::Build(SceneObject& list) {
    LeaguePlayerRow& place = LeaguePlayerRow::Build(list, "friendRow");
    // Both components share one scene object, so the button joins the same row and _place refers
    // to a sibling, not a child.
    const Widget row = AsWidget(place.Object()).With<FriendLeaderboardPlayerRow>();
    row->_place = place;
    row->_profileButton = RowButton(RowActions(row, "", 300), "profileButton", {.caption = "Profile"},
                                    [row] { FriendProfilePanel::LoadAndOpen(row->GetScene(), row->_userID); });
    return *row;
}

void FriendLeaderboardPlayerRow::SetFriendLeaderboardPlayerRow(const RankedPlayer& player) {
    _userID = player.id;
    _place->SetLeaguePlayerRow(player);
    // The player's own place gets no profile button.
    _profileButton->SetActive(!player.isPlayer);
}

}  // namespace korvalen
