/*
 * Builds the friendly match screen: the start button, a set of controls for each slot on the
 * versus board, and the hidden invite list. The handles kept here are what the rest of the class
 * switches on and off: UpdateSeatControls sets the buttons and the waiting sign from the seating
 * plan, while the popups and the invite list open and close by button presses.
 */
#include "client/gui/kit/kit.h"
#include "frontend/matchmaking/room/matchmaking_teams.h"
#include "frontend/matchmaking/screens/gui_view_friendly_match.h"
#include "frontend/matchmaking/screens/versus_board.h"

namespace korvalen {

using namespace kit;

namespace {

// Hidden, over the seat's stand.
Widget<ui::Layout> SeatPopup(SceneObject& seat, std::string name) {
    // Blocking the pointer keeps a press on the popup from reaching the board behind it, where a
    // tap closes all popups.
    const Widget panel = Panel(seat, std::move(name)).At(kCenter, {0, 40}).Width(540).FitHeight().BlockPointer();
    return Column(panel.Hidden().With<PopIn>(), {.spacing = 22, .padding = {30, 30, 30, 40}});
}

}  // namespace

void GUIViewFriendlyMatch::BuildLayout() {
    // Comes first, because the tap handler and the seat controls below need the board.
    SceneObject& buttons = BuildBoard();
    Tappable(_board->Object(), [this] { CloseAllPopups(); })->sinks = false;
    _startButton = Button(buttons, "_startButton", {.caption = "Start", .icon = "play", .color = theme::kMain}, [this] {
                       OnStartClicked();
                   }).Width(520);
    for (int slot = 0; slot < kSlotCount; ++slot) _seatControls[slot] = BuildSeatControls(slot);
    BuildInviteList();
    canvasTransform = Object();
}

GUIViewFriendlyMatch::SeatControls GUIViewFriendlyMatch::BuildSeatControls(int slot) {
    const MatchmakingTeams teams = EmptyTeams();
    // The slot is turned into team and position by the same plan shape that the room uses, so a
    // button acts on the seat it is drawn over.
    SceneObject& seat = _board->SeatAt(teams.PlayerIndexToTeam(slot), teams.PlayerIndexToPosition(slot)).Object();
    const auto button = [&](SceneObject& parent, const std::string& name, const ButtonLook& look,
                            void (GUIViewFriendlyMatch::*onClick)(int)) {
        // The slot goes into the object's name, as in plusButton_2, and to the handler. Both it
        // and the method pointer are captured by value, since the click comes long after this
        // function has returned.
        return Button(parent, name + "_" + std::to_string(slot), look, [=, this] { (this->*onClick)(slot); });
    };
    using Self = GUIViewFriendlyMatch;
    SeatControls controls;

    const ButtonLook plus{.icon = "plus", .color = theme::kConfirm, .textSize = 96, .isRound = true};
    controls.plusButton = button(seat, "plusButton", plus, &Self::OnPlusButtonPressed).At(kCenter, {0, 10}).Size(220);
    const ButtonLook cross{.icon = "close", .color = theme::kCancel, .textSize = 54, .isRound = true};
    controls.playerSelectButton = button(seat, "playerSelectButton", cross, &Self::OnPlayerSelectButtonPressed)
                                      .At(kBottomRight, {-10, -8})
                                      .Size(120);

    const Widget sign = Row(Panel(seat, "waitingSign"), {.padding = {40, 0, 48, 10}});
    // Hidden until UpdateSeatControls finds the seat reserved.
    controls.waitingSign = sign.At(kCenter, {0, 10}).Height(140).FitWidth().Hidden();
    Spinner(sign).Size(80);
    Heading(sign, "", "Invited", {64});

    const Widget invite = SeatPopup(seat, "invitePopup");
    controls.invitePopup = invite;
    button(invite, "inviteButton", {.caption = "Invite", .icon = "invite", .color = theme::kConfirm},
           &Self::OnInviteButtonPressed)
        .Width(480);
    button(invite, "addBotButton", {.caption = "Add bot", .icon = "bot"}, &Self::OnAddBotButtonPressed).Width(480);

    // The same popup serves a player, a bot and an invited friend; OnKickButtonPressed deals with
    // all three.
    const Widget kick = SeatPopup(seat, "kickPopop");
    controls.kickPopop = kick;
    button(kick, "kickButton", {.caption = "Remove", .color = theme::kCancel}, &Self::OnKickButtonPressed).Width(480);
    return controls;
}

void GUIViewFriendlyMatch::BuildInviteList() {
    // The whole list hangs under the dimmer, so switching this one object shows or hides
    // everything.
    const Widget dimmer = Dimmer(Object(), "OnlineFriends_ScrollView").Hidden();
    _onlineFriendsScrollView = dimmer;
    const Widget panel = PopupPanel(dimmer, 1900);
    panel->padding.top = 90;
    PanelTitle(panel, "", "Invite a friend");
    CloseButton(panel, "closeOnlineFriends_Button", [this] { CloseOnlineFriendsScrollView(); });

    const Widget well = Well(panel).Height(680);
    SceneObject& content = ScrollArea(well, "OnlineFriends_Content").Inset(20)->Content().Object();
    // A refresh destroys all children of this object, so it may hold nothing but friend rows. The
    // note for an empty list is therefore given the well as its parent.
    OnlineFriends_Content = Column(content, {.spacing = 16, .vertical = Align::Start});
    EmptyNote(well, content, "friends", "None of your friends is online right now");
    // Asks again for the slot whose invite button opened the list.
    Button(panel, "refreshOnlineFriends_Button", {.caption = "Refresh", .icon = "rematch"},
           [this] { OnRefreshButtonPressed(); });
}

}  // namespace korvalen
