/*
 * Builds the four invitation popups from one shared layout. Each Build puts its component on a
 * dimmer of its own and then calls BuildLayout with its title and question, so the popups differ
 * here only in name and wording. BuildLayout also creates the card that Open fills in, which is
 * why it has to run before a popup is opened.
 */
#include "frontend/social/list_layout.h"
#include "frontend/social/popups/invitation_popups.h"

namespace korvalen {

using namespace kit;

void InvitationPopup::BuildLayout(Wording wording) {
    // The object is the dimmer itself, so this hides the background along with the panel until
    // Open switches it on.
    Object().SetActive(false);
    const Widget panel = PopupPanel(Object(), 1600);
    panel->padding.top = 110;
    PanelTitle(panel, "", std::move(wording.title));
    _card = PlayerCard::Build(PlayerRow(panel, "", 220), 170);
    Label(panel, "", std::move(wording.question), {62}).Height(80);

    const Widget answers = Row(Group(panel), {.spacing = 48}).Height(150);
    // Both buttons call virtual methods through the base class, so a press reaches the answer of
    // the concrete popup without this layout knowing its kind.
    Button(answers, "declineButton", {.caption = "Decline", .icon = "close", .color = theme::kCancel}, [this] {
        Decline();
    }).Width(480);
    Button(answers, "acceptButton", {.caption = "Accept", .icon = "check", .color = theme::kConfirm}, [this] {
        Accept();
    }).Width(480);
}

RoomInvitePopup& RoomInvitePopup::Build(SceneObject& parent) {
    // The component has to be on the dimmer before BuildLayout runs, because the layout is built
    // on the component's own object.
    RoomInvitePopup& popup = *Dimmer(parent, "roomInvite_Panel").With<RoomInvitePopup>();
    popup.BuildLayout({"Team invitation", "invites you to play on their team"});
    return popup;
}

JoinTeamRequestPopup& JoinTeamRequestPopup::Build(SceneObject& parent) {
    JoinTeamRequestPopup& popup = *Dimmer(parent, "joinRequestPopup").With<JoinTeamRequestPopup>();
    popup.BuildLayout({"Join request", "would like to join your team"});
    return popup;
}

FriendlyMatchInvitationPopup& FriendlyMatchInvitationPopup::Build(SceneObject& parent) {
    FriendlyMatchInvitationPopup& popup =
        *Dimmer(parent, "friendlyMatchInvitation_Popup").With<FriendlyMatchInvitationPopup>();
    popup.BuildLayout({"Friendly match", "has saved you a seat in a friendly match"});
    return popup;
}

FriendRequestPopup& FriendRequestPopup::Build(SceneObject& parent) {
    FriendRequestPopup& popup = *Dimmer(parent, "friendRequest_Panel").With<FriendRequestPopup>();
    popup.BuildLayout({"Friend request", "would like to be your friend"});
    return popup;
}

}  // namespace korvalen
