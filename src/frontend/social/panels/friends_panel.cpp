/*
 * Fills the friends tab with what it is told through the FriendPanels interface, and passes the
 * player's searches and refreshes on to the back end. Each list is handed to FillList together
 * with the row method that takes one entry. The handles used here are set while the tab is built,
 * so none of these methods may run before that.
 */
#include "frontend/social/panels/friends_panel.h"

#include "base/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widgets/input_field.h"
#include "frontend/menu/orvo_menu_manager.h"
#include "frontend/menu/widgets/notification_bubble.h"
#include "frontend/social/popups/invitation_popups.h"
#include "frontend/social/rows/league_player_row.h"
#include "frontend/social/rows/online_friend_row.h"
#include "frontend/social/rows/request_row.h"
#include "frontend/social/rows/row_list.h"
#include "frontend/social/rows/search_friend_row.h"
#include "services/backend/backend_manager.h"

namespace korvalen {

void FriendsPanel::ShowFriendLeaderboard(const std::vector<RankedPlayer>& rows) {
    FillList(*_friends_Content, rows, &FriendLeaderboardPlayerRow::SetFriendLeaderboardPlayerRow);
}

void FriendsPanel::ShowOnlineFriends(const std::vector<PlayerSummary>& rows) {
    FillList(*_onlineFriends_Content, rows, &OnlineFriendRow::SetOnlineFriendRow);
}

void FriendsPanel::ShowFriendRequests(const std::vector<OpenFriendRequest>& rows) {
    FillList(*_requests_Content, rows, &RequestRow::SetRequestRow);
}

void FriendsPanel::ShowReceivedRequestCount(int count) {
    _inviteTabButtonNotification->Show(count);
}

void FriendsPanel::OnFriendListsLoaded() {
    // Building left these lists at half alpha; calls after the first just set full alpha again.
    for (const Handle<ui::CanvasGroup>& list : _loadedLists) list->SetAlpha(1);
}

void FriendsPanel::ResetSearch() {
    // This also removes the note that ShowSearchNotFound puts among the rows.
    _search_Content->DestroyChildren();
    _emptySearch_Text->SetActive(true);
}

void FriendsPanel::ShowSearchResults(const std::vector<FoundPlayer>& rows) {
    FillList(*_search_Content, rows, &SearchFriendRow::SetSearchFriendRow);
    // The hint goes even when the list is empty, which ShowSearchNotFound relies on to put its own
    // note there.
    _emptySearch_Text->SetActive(false);
}

void FriendsPanel::ShowSearchRefusal(const std::string& message) {
    // A refusal appears as a message of the menu and leaves the earlier results in place.
    _menu.SetMessageToGuiViewMessage(message);
}

void FriendsPanel::ClearSearchInput() {
    _searchInput->SetText("");
}

bool FriendsPanel::AreFriendPanelsOpen() const {
    // Being active itself is not enough: the tab counts as closed while a parent of it is
    // inactive.
    return Object().IsActiveInHierarchy();
}

void FriendsPanel::ShowFriendButtonNotification() {
    _menu.friendButtonNotification->SetActive(true);
}

void FriendsPanel::HideFriendRequestPanel() {
    _friendRequest_Panel.Close();
}

void FriendsPanel::OnSearchFriendButton_Pressed() {
    // Spaces around the name are dropped, so " Ana " is searched as "Ana".
    BackendManager::Instance()->SearchByDisplayName(std::string(Trimmed(_searchInput->GetText())));
}

void FriendsPanel::OnRefreshButtonPressed() {
    BackendManager::Instance()->RefreshAllFriendPanel();
}

}  // namespace korvalen
