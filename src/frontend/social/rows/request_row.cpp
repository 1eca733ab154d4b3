/*
 * Builds a row with two alternative sets of buttons and shows one of them, depending on who sent
 * the request. Build wires the buttons once, SetRequestRow then supplies the player whose ID they
 * send, and either answer goes to the backend and removes the row.
 */
#include "frontend/social/rows/request_row.h"

#include "frontend/social/list_layout.h"
#include "services/backend/backend_manager.h"

namespace korvalen {

using namespace kit;

RequestRow& RequestRow::Build(SceneObject& list) {
    const Widget row = PlayerRow(list, "requestRow").With<RequestRow>();
    row->_card = PlayerCard::Build(row);
    // Refusing a received request and cancelling a sent one make the same backend call, so both
    // buttons share this handler.
    const auto decline = [row] { row->Decline(); };

    const Widget received = RowActions(row);
    RowButton(received, "declineButton", {.caption = "Decline", .color = theme::kCancel}, decline);
    RowButton(received, "acceptButton", {.caption = "Accept", .color = theme::kConfirm}, [row] { row->Accept(); });
    row->_receivedPanel = received;

    const Widget pending = RowActions(row);
    RowMark(pending, "pendingText", "clock", "Pending").Object().SetActive(true);
    RowButton(pending, "cancelInvitationButton", {.caption = "Cancel", .color = theme::kCancel}, decline);
    row->_pendingPanel = pending;
    return *row;
}

void RequestRow::SetRequestRow(const OpenFriendRequest& request) {
    _friendID = request.player.id;
    _card.Show(request.player);
    _receivedPanel->SetActive(request.isReceived);
    _pendingPanel->SetActive(!request.isReceived);
}

void RequestRow::Accept() {
    // The ID is a member of this row, so it is handed over before the row is destroyed.
    BackendManager::Instance()->AcceptFriendRequest(_friendID);
    Object().Destroy();
}

void RequestRow::Decline() {
    BackendManager::Instance()->DeclineFriendRequest(_friendID);
    Object().Destroy();
}

}  // namespace korvalen
