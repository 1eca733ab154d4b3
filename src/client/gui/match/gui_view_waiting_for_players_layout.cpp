/*
 * Builds a wide panel near the bottom edge, with a spinner beside the heading that OnTick fills
 * with the countdown.
 */
#include "client/gui/kit/kit.h"
#include "client/gui/match/gui_view_waiting_for_players.h"

namespace korvalen {

using namespace kit;

void GUIViewWaitingForPlayers::BuildLayout() {
    const Widget panel = Row(Panel(Object()).At(kBottom, {0, 140}).Size(1240, 190), {.padding = {48, 0, 48, 10}});
    Spinner(panel).Size(100);
    _text = Heading(panel, "_text", "");
}

}  // namespace korvalen
