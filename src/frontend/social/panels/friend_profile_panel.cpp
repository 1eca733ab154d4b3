/*
 * Shows one friend's record in an overlay and offers the actions that suit the friend's present
 * status. LoadAndOpen asks the back end for the record, and its callback first fills the panel and
 * then opens it. The button handlers work on the friend whose id was stored by the latest
 * SetFriendProfilePanel.
 */
#include "frontend/social/panels/friend_profile_panel.h"

#include "engine/scene/scene.h"
#include "frontend/menu/panels/overlay.h"
#include "frontend/social/list_layout.h"
#include "frontend/social/party_invitations.h"
#include "services/backend/backend_manager.h"

namespace korvalen {

using namespace kit;

FriendProfilePanel& FriendProfilePanel::Build(SceneObject& parent) {
    const auto [root, content] = Overlay::Build(parent, "friendProfile", "Friend", 1600);
    // The component sits on the overlay's root, so activating or deactivating its object shows or
    // hides the whole overlay.
    auto& panel = root.Add<FriendProfilePanel>();
    panel._card = PlayerCard::Build(PlayerRow(content, "", 220), 170);
    panel._presence = PresenceLine::Build(*panel._card.nameColumn);

    const Widget actions = Row(Group(content)).Height(130);
    RowButton(actions, "friendProfileRemoveFriendButton", {.caption = "Remove friend", .color = theme::kCancel},
              [&panel] { panel.OnFriendProfileRemoveFriendButtonPressed(); })
        .Size(480, 130);
    // Inviting and asking share a group of their own, so that both can vanish for an offline
    // friend while the remove button stays.
    const Widget online = Row(Group(actions).FitWidth());
    panel._onlineActions = online;
    panel._inviteButton = InviteButton(online, "friendProfileInviteButton", [&panel] {
                              panel.OnFriendProfileInviteButtonPressed();
                          }).Size(480, 130);
    panel._askToJoinButton = AskToJoinButton(online, "friendProfileAskToJoinButton", [&panel] {
                                 panel.OnFriendProfileAskToJoinButtonPressed();
                             }).Size(480, 130);
    return panel;
}

void FriendProfilePanel::LoadAndOpen(Scene& scene, const std::string& userID) {
    auto& panel = scene.Services().Get<FriendProfilePanel>();
    // The answer arrives later, so the callback, which holds a reference to the panel, is passed
    // through the panel's Guard.
    BackendManager::Instance()->LoadFriendProfileAction(userID, panel.Guard([&panel](const PlayerSummary& player) {
        panel.SetFriendProfilePanel(player);
        panel.OpenFriendProfile();
    }));
}

void FriendProfilePanel::SetFriendProfilePanel(const PlayerSummary& player) {
    _id = player.id;
    _card.Show(player);
    _presence.Show(player);

    // At most one of the two buttons shows. A friend in the menu can be invited, unless that has
    // been done already, in which case neither shows. A friend in a party can be asked if the
    // player is in no room. In the remaining cases the invite button shows but cannot be pressed,
    // for instance when both are in rooms.
    const bool isFree = player.inGameStatus == presence::kMenu;
    const bool mayAsk = player.inGameStatus == presence::kTeam && !CurrentRoomName();
    const bool mayInvite = !mayAsk && !(isFree && IsInvited(_id));
    _onlineActions->SetActive(player.online && (mayAsk || mayInvite));
    _askToJoinButton->SetActive(mayAsk);
    _inviteButton->Object().SetActive(mayInvite);
    _inviteButton->SetInteractable(isFree);
}

void FriendProfilePanel::OpenFriendProfile() {
    Object().SetActive(true);
}

void FriendProfilePanel::CloseFriendProfile() {
    Object().SetActive(false);
}

void FriendProfilePanel::OnFriendProfileRemoveFriendButtonPressed() {
    BackendManager::Instance()->DeclineFriendRequest(_id);
    CloseFriendProfile();
    BackendManager::Instance()->RefreshAllFriendPanel();
}

void FriendProfilePanel::OnFriendProfileInviteButtonPressed() {
    const auto invite = [this](const std::string& friendID) {
        InviteIntoParty(friendID);
        CloseFriendProfile();
    };
    // The status on show may be out of date, so it is checked again before inviting. The panel
    // closes only if the invite callback runs; a refusal gets the presence line and the button to
    // work with instead. The id comes in as a parameter, since _id changes when another friend's
    // record is set.
    ActOnFreshStatus(_id, presence::kMenu, Guard(invite), Guard(RefusalOfInvitation(_presence, _inviteButton)));
}

void FriendProfilePanel::OnFriendProfileAskToJoinButtonPressed() {
    AskToJoinParty(_id);
    CloseFriendProfile();
}

}  // namespace korvalen
