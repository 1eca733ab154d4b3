/*
 * Draws a translucent dark band across the view, with a clock and "FULL TIME" that pop in together
 * as one row.
 */
#include "client/gui/kit/kit.h"
#include "client/gui/results/gui_view_game_finished.h"

namespace korvalen {

using namespace kit;

void GUIViewGameFinished::BuildLayout() {
    const Widget band = Patch(Object(), "", theme::kInk.WithAlpha(0.7F)).Height(380);
    const Widget call = Row(Group(band), {.spacing = 48}).With<PopIn>();
    Icon(call, "clock").Size(230);
    Heading(call, "", "FULL TIME", {220}).FitWidth();
}

}  // namespace korvalen
