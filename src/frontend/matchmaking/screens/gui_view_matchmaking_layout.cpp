/*
 * Lays out the lobby as two groups on one backdrop, the choice of a flow and the flow itself, of
 * which ShowFlow shows one at a time. The handles stored here are what OnTick and UpdateFlow write
 * to, so each must be set before the first tick. Status and room name start empty because
 * UpdateFlow fills them.
 */
#include "client/gui/kit/kit.h"
#include "frontend/matchmaking/screens/gui_view_matchmaking.h"

namespace korvalen {

using namespace kit;

void GUIViewMatchmaking::BuildLayout() {
    constexpr float kWidth = 900;
    const Widget backdrop = Backdrop(Object());
    // Sits on the backdrop, outside both groups, so it stays visible whichever one is showing.
    Button(backdrop, "_homeButton", {.caption = "Home", .icon = "home"}, [this] {
        OnHomeClick();
    }).At(kTopLeft, {theme::kMargin, -theme::kMargin});

    const Widget choice = Column(Group(backdrop, "_defaultGroup"), {.spacing = 40});
    _defaultGroup = choice;
    Heading(choice, "", "Lobby", {theme::kTitleText}).Size(kWidth, 150);
    _playerName = TextField(choice, "_playerName", "Player name").Width(kWidth);
    _quickMatchButton =
        Button(choice, "_quickMatchButton", {.caption = "Quick match", .icon = "play", .color = theme::kMain}, [this] {
            OnQuickMatchClick();
        }).Width(kWidth);
    _createRoomButton = Button(choice, "_createRoomButton", {.caption = "Create room", .icon = "plus"}, [this] {
                            OnCreateRoomClick();
                        }).Width(kWidth);
    // Opens the name entry only. The run starts from _joinButton below.
    _joinRoomButton = Button(choice, "_joinRoomButton", {.caption = "Join room", .icon = "friends"}, [this] {
                          OnJoinRoomClick();
                      }).Width(kWidth);

    const Widget flow = Column(Group(backdrop, "_matchmakingGroup"), {.spacing = 40});
    _matchmakingGroup = flow;
    _status = Heading(flow, "_status", "", {theme::kTitleText}).Size(2 * kWidth, 150);
    _roomName = Label(flow, "_roomName", "", {.color = theme::kMutedText}).Size(2 * kWidth, 90);
    // One row for the input, paste and join, so that UpdateFlow can hide all three through
    // _roomEntry.
    const Widget entry = Row(Group(flow)).Height(160);
    _roomEntry = entry;
    _roomInput = TextField(entry, "_roomInput", "Room name").Width(kWidth);
    Button(entry, "_pasteButton", {.caption = "Paste", .icon = "copy"}, [this] { OnPasteClick(); });
    _joinButton = Button(entry, "_joinButton", {.caption = "Join", .color = theme::kMain}, [this] { OnJoinClick(); });
    // Belongs to the flow and not to the entry row, because it shows exactly when that row is
    // hidden.
    _cancelButton = Button(flow, "_cancelButton", {.caption = "Cancel", .color = theme::kCancel}, [this] {
                        OnCancelClick();
                    }).Width(520);
}

}  // namespace korvalen
