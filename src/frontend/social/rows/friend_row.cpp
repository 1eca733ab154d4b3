/*
 * Builds a friend's row with rank, card, presence and invite button, and fills it from a
 * PlayerSummary. The button passes the stored id straight to InviteIntoParty, so a press does not
 * enter the friend in invitedPlayersIDs.
 */
#include "frontend/social/rows/friend_row.h"

#include "frontend/social/list_layout.h"
#include "frontend/social/party_invitations.h"
#include "services/backend/backend_manager.h"

namespace korvalen {

using namespace kit;

FriendRow& FriendRow::Build(SceneObject& list) {
    const Widget row = PlayerRow(list, "friendRow").With<FriendRow>();
    row->_rank = RankMedal::Build(row);
    row->_card = PlayerCard::Build(row);
    row->_presence = PresenceLine::Build(*row->_card.nameColumn);
    row->_inviteButton = InviteButton(RowActions(row, "", 300), "inviteButton", [row] { InviteIntoParty(row->_id); });
    return *row;
}

void FriendRow::SetFriendRow(const PlayerSummary& player, int rank) {
    _id = player.id;
    _rank.Show(rank);
    _card.Show(player);

    const bool isPlayer = _id == BackendManager::Instance()->currentUserID;
    _inviteButton->Object().SetActive(player.online && !isPlayer);
    _inviteButton->SetInteractable(player.inGameStatus == presence::kMenu);
    // The list can contain the player too. Their row is tinted, and returning here leaves both
    // presence panels hidden as they were built.
    if (isPlayer) return Object().Get<ui::Image>()->SetColor(kPlayerColor);
    _presence.Show(player);
}

}  // namespace korvalen
