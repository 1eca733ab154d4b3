/*
 * Shows one search result as either a friend or a stranger, with a separate set of buttons for
 * each. Build creates both sets, and SetSearchFriendRow must then run to store the ID that the
 * buttons use and to pick the set.
 */
#include "frontend/social/rows/search_friend_row.h"

#include "frontend/social/list_layout.h"
#include "frontend/social/panels/friend_profile_panel.h"
#include "frontend/social/party_invitations.h"
#include "services/backend/backend_manager.h"

namespace korvalen {

using namespace kit;

SearchFriendRow& SearchFriendRow::Build(SceneObject& list) {
    const Widget row = PlayerRow(list, "searchFriendRow").With<SearchFriendRow>();
    row->_card = PlayerCard::Build(row);
    // The presence line is placed in the card's name column, so the card has to be built first.
    row->_presence = PresenceLine::Build(*row->_card.nameColumn);

    const Widget forFriend = RowActions(row, "isFriendPanel");
    row->_inviteButton = InviteButton(forFriend, "inviteButton", [row] { row->OnInviteButtonPressed(); });
    RowButton(forFriend, "profileButton", {.caption = "Profile"},
              [row] { FriendProfilePanel::LoadAndOpen(row->GetScene(), row->_id); });
    row->_isFriendPanel = forFriend;

    const Widget forStranger = RowActions(row, "nonFriendPanel");
    const ButtonLook add{.caption = "Add friend", .icon = "plus", .color = theme::kConfirm};
    row->_addFriendButton =
        RowButton(forStranger, "addFriendButton", add, [row] { row->OnAddFriendButtonPressed(); }).Width(430);
    row->_requestSent = RowMark(forStranger, "requestSent", "check", "Request sent");
    row->_nonFriendPanel = forStranger;
    return *row;
}

void SearchFriendRow::SetSearchFriendRow(const FoundPlayer& found) {
    _id = found.player.id;
    _card.Show(found.player);
    _isFriendPanel->SetActive(found.isFriend);
    _nonFriendPanel->SetActive(!found.isFriend);
    // A stranger needs no more: the invite button sits in the panel just hidden.
    if (!found.isFriend) return;

    _presence.Show(found.player);
    // An offline friend has no invite button at all, while one who is online but not in the menu
    // has a button that cannot be pressed.
    _inviteButton->Object().SetActive(found.player.online);
    _inviteButton->SetInteractable(found.player.inGameStatus == presence::kMenu);
}

void SearchFriendRow::OnAddFriendButtonPressed() {
    // The button gives way to the mark before the request goes out, so a second press cannot send
    // it again.
    _addFriendButton->SetActive(false);
    _requestSent->SetActive(true);
    BackendManager::Instance()->AddToPlayerFriendsListDocument(_id);
}

void SearchFriendRow::OnInviteButtonPressed() {
    // The row's presence is set only with the search result and may be old by now, so the status
    // needed for an invitation is passed along with the action and the refusal.
    ActOnFreshStatus(_id, presence::kMenu, InviteAndAwaitAnswer, Guard(RefusalOfInvitation(_presence, _inviteButton)));
}

}  // namespace korvalen
