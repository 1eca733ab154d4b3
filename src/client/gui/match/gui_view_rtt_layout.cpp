/*
 * Lays out a row at the bottom left: a signal icon, a number that starts empty, the unit "ms" and
 * a warning icon that starts hidden.
 */
#include "client/gui/kit/kit.h"
#include "client/gui/match/gui_view_rtt.h"

namespace korvalen {

using namespace kit;

void GUIViewRTT::BuildLayout() {
    const Widget row =
        Row(Group(Object()).At(kBottomLeft, {32, 20}).Size(400, 56), {.spacing = 8, .horizontal = Align::Start});
    Icon(row, "signal").Size(52);
    _text = Heading(row, "_text", "", {34}).FitWidth();
    Heading(row, "", "ms", {34}).FitWidth();
    _icon = Icon(row, "warning").Size(56).Hidden();
}

}  // namespace korvalen
