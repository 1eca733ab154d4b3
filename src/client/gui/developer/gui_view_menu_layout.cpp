/*
 * Stacks the logo and three buttons in a column on a backdrop, each button calling one of the
 * menu's handlers. The view keeps no handles to them, since nothing here changes after it is
 * built.
 */
#include "client/gui/developer/gui_view_menu.h"
#include "client/gui/general/logo.h"
#include "client/gui/kit/kit.h"

namespace korvalen {

using namespace kit;

void GUIViewMenu::BuildLayout() {
    const Widget column = Column(Backdrop(Object()), {.spacing = 44});
    Logo(column, 250);
    Button(column, "_localMatch", {.caption = "Local match", .icon = "play", .color = theme::kMain, .textSize = 88},
           [this] { OnLocalMatchClick(); })
        .Width(900);
    Button(column, "_quickMatch", {.caption = "Quick match", .icon = "friends"}, [this] {
        OnQuickMatchClick();
    }).Width(760);
    Button(column, "_debugButton", {.caption = "Settings", .icon = "settings"}, [this] {
        OnDebugButtonClick();
    }).Width(760);
}

}  // namespace korvalen
