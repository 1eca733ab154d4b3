#include "client/gui/kit/kit.h"
#include "client/gui/match/gui_view_hud.h"

namespace korvalen {

using namespace kit;

// Centred above the middle of the pitch, where the cars line up for the kick-off.
void GUIViewHUD::BuildLayout() {
    _countdown =
        Heading(Object(), "_countdown", "", {.size = 300, .color = theme::kMain}).At(kCenter, {0, 210}).Size(400);
    Heading(Object(), "", "Get ready!").At(kCenter, {0, 410}).Size(700, 110);
}

}  // namespace korvalen
