/*
 * Builds the row that offers an online friend a seat in a friendly match. A press checks the
 * friend's status afresh and then either hands seat and friend to the enclosing screen or shows
 * why not.
 */
#include "frontend/social/rows/friendly_match_online_friend_row.h"

#include "engine/scene/scene.h"
#include "frontend/matchmaking/screens/gui_view_friendly_match.h"
#include "frontend/social/list_layout.h"
#include "frontend/social/party_invitations.h"

namespace korvalen {

using namespace kit;

FriendlyMatchOnlineFriendRow& FriendlyMatchOnlineFriendRow::Build(SceneObject& list) {
    const Widget row = PlayerRow(list, "friendlyMatchOnlineFriendRow").With<FriendlyMatchOnlineFriendRow>();
    row->_card = PlayerCard::Build(row);
    row->_presence = PresenceLine::Build(*row->_card.nameColumn);
    row->_inviteButton = InviteButton(row, "inviteButton", [row] { row->OnInviteButtonPressed(); });
    return *row;
}

void FriendlyMatchOnlineFriendRow::SetFriendlyMatchOnlineFriendRow(const PlayerSummary& player, int slot) {
    _id = player.id;
    _slot = slot;
    _card.Show(player);
    _presence.Show(player);
    _inviteButton->SetInteractable(player.inGameStatus == presence::kMenu);
}

void FriendlyMatchOnlineFriendRow::OnInviteButtonPressed() {
    // The row has to sit somewhere below a GUIViewFriendlyMatch, since that screen receives the
    // invitation.
    auto& screen = *Object().GetInParents<GUIViewFriendlyMatch>();
    const auto invite = [&screen, slot = _slot](const std::string& friendID) {
        if (screen.IsOpen()) screen.OnPlayerInvited(slot, friendID);
    };
    // The guards differ on purpose: the invitation needs only the screen and a copy of the seat
    // number, so it still works if the row has been redrawn, while the refusal changes the row's
    // own widgets and is tied to the row.
    ActOnFreshStatus(_id, presence::kMenu, screen.Guard(invite), Guard(RefusalOfInvitation(_presence, _inviteButton)));
}

}  // namespace korvalen
