#include "client/gui/kit/kit.h"
#include "client/gui/match/gui_view_hud.h"

namespace korvalen {

using namespace kit;

void GUIViewHUD::BuildLayout() {
    _countdown =
        Heading(Object(), "_countdown", "", {.size = 300, .color = theme::kMain}).At(kCenter, {-520, 130}).Size(400);
    Heading(Object(), "", "Get ready!").At(kCenter, {-520, 330}).Size(700, 110);
}

}  // namespace korvalen
