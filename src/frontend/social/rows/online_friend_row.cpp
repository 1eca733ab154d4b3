/*
 * Shows an online friend with one of three things beside the name: an invite button, a button to
 * ask for a place in their party, or a mark that they are already invited. SetOnlineFriendRow
 * chooses from the listed status, and a press checks again through ActOnFreshStatus before it
 * acts.
 */
#include "frontend/social/rows/online_friend_row.h"

#include "frontend/social/list_layout.h"
#include "frontend/social/party_invitations.h"

namespace korvalen {

using namespace kit;

OnlineFriendRow& OnlineFriendRow::Build(SceneObject& list) {
    const Widget row = PlayerRow(list, "onlineFriendRow").With<OnlineFriendRow>();
    row->_card = PlayerCard::Build(row);
    row->_presence = PresenceLine::Build(*row->_card.nameColumn);

    const Widget actions = RowActions(row, "", 440);
    row->_inviteButton = InviteButton(actions, "inviteButton", [row] { row->OnInviteButtonPressed(); });
    row->_askToJoinButton = AskToJoinButton(actions, "askToJoinButton", [row] { row->OnAskToJoinButtonPressed(); });
    row->_invitationSent = RowMark(actions, "invitationSent", "check", "Invited");
    return *row;
}

void OnlineFriendRow::SetOnlineFriendRow(const PlayerSummary& player) {
    _id = player.id;
    _card.Show(player);
    _presence.Show(player);

    const bool isFree = player.inGameStatus == presence::kMenu;
    // Asking to join is offered only if the friend is in a team and the player is in no room;
    // otherwise the invite button takes its place, greyed out unless the friend is in the menu.
    OfferAskToJoin(player.inGameStatus == presence::kTeam && !CurrentRoomName());
    _inviteButton->SetInteractable(isFree);
    // This has to follow OfferAskToJoin, which would show the invite button again beside the mark.
    if (isFree && IsInvited(_id)) {
        _inviteButton->Object().SetActive(false);
        _invitationSent->SetActive(true);
    }
}

void OnlineFriendRow::OfferAskToJoin(bool isOffered) {
    _askToJoinButton->Object().SetActive(isOffered);
    _inviteButton->Object().SetActive(!isOffered);
}

void OnlineFriendRow::OnInviteButtonPressed() {
    ActOnFreshStatus(_id, presence::kMenu, InviteAndAwaitAnswer, Guard(RefusalOfInvitation(_presence, _inviteButton)));
}

void OnlineFriendRow::OnAskToJoinButtonPressed() {
    ActOnFreshStatus(_id, presence::kTeam, AskToJoinParty, Guard([this](const std::string& status) {
                         _presence.ShowStatus(status);
                         // A full team leaves the button in place but greyed out. With another
                         // status the row goes back to inviting: a friend who has returned to the
                         // menu can be invited at once.
                         if (status == presence::kFullTeam) return _askToJoinButton->SetInteractable(false);
                         OfferAskToJoin(false);
                         _inviteButton->SetInteractable(status == presence::kMenu);
                     }));
}

}  // namespace korvalen
