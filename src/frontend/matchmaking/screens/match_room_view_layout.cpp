/*
 * Lays out the match room screen: the board first, then a top banner whose status text starts as
 * "Connecting", and a bottom row with the cancel button, whose presses go to OnCancelClick.
 */
#include "client/gui/kit/kit.h"
#include "frontend/matchmaking/screens/match_room_view.h"
#include "frontend/matchmaking/screens/versus_board.h"

namespace korvalen {

using namespace kit;

SceneObject& MatchRoomView::BuildBoard() {
    _board = VersusBoard::Build(Object());

    const Widget banner = Panel(Object()).At(kTop, {0, -theme::kMargin}).Height(140).FitWidth();
    _status = Heading(Row(banner, {.padding = {80, 0, 80, 12}}), "_status", "Connecting");

    const Widget buttons = Row(Group(Object()), {.spacing = 48}).AlongBottom(150, theme::kMargin);
    _cancelButton = Button(buttons, "_cancelButton", {.caption = "Cancel", .color = theme::kCancel}, [this] {
                        OnCancelClick();
                    }).Width(520);
    // Handed back so that the caller can add more buttons beside Cancel.
    return buttons;
}

}  // namespace korvalen
