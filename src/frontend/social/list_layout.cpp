/*
 * Gives the lists of players one common look by wrapping the kit's widgets with fixed sizes,
 * spacing and padding. A list panel holds a scrolling list, its rows are laid out from left to
 * right, and a row ends in a group of buttons or marks. InviteButton and AskToJoinButton are both
 * built on RowButton.
 */
#include "frontend/social/list_layout.h"

namespace korvalen::kit {

Widget<ui::Layout> ListPanel(SceneObject& tab) {
    return Column(Panel(tab).Width(2200), {.spacing = 20, .padding = {28, 28, 28, 38}});
}

Widget<ui::ScrollView> PlayerList(SceneObject& parent, std::string contentName) {
    const Widget well = Well(parent);
    const Widget list = ScrollArea(well, std::move(contentName));
    Column(list->Content().Object(), {.spacing = 12, .padding = AllRound(14), .vertical = Align::Start});
    // The result pairs the well's object with the scroll view as main component: sizes set on it
    // apply to the hollow, while the arrow operator reaches the list.
    return {well, *list};
}

Widget<ui::Layout> PlayerRow(SceneObject& list, std::string name, float height) {
    return Row(RaisedPanel(list, std::move(name)).Height(height), {.spacing = 36, .padding = {24, 0, 24, 8}});
}

Widget<ui::Layout> RowActions(SceneObject& row, std::string name, float width) {
    return Row(Group(row, std::move(name)).Width(width), {.spacing = 16, .horizontal = Align::End});
}

Widget<ui::Button> RowButton(SceneObject& parent, std::string name, ButtonLook look, std::function<void()> onClick) {
    // Replaces any text size the caller chose; the look is a copy, so the caller's own stays as it
    // was.
    look.textSize = 48;
    return Button(parent, std::move(name), look, std::move(onClick)).Width(300);
}

Widget<ui::Button> InviteButton(SceneObject& parent, std::string name, std::function<void()> onClick) {
    return RowButton(parent, std::move(name), {.caption = "Invite", .icon = "invite", .color = theme::kConfirm},
                     std::move(onClick));
}

Widget<ui::Button> AskToJoinButton(SceneObject& parent, std::string name, std::function<void()> onClick) {
    // Overrides the 300 from RowButton, as this caption is longer.
    return RowButton(parent, std::move(name), {.caption = "Ask to join", .icon = "friends"}, std::move(onClick))
        .Width(430);
}

Widget<ui::Layout> RowMark(SceneObject& parent, std::string name, std::string_view icon, std::string text) {
    const Widget mark =
        Row(Group(parent, std::move(name)).FitWidth().Hidden(), {.spacing = 12, .padding = {0, 0, 16, 0}});
    Icon(mark, icon).Size(60);
    Label(mark, "", std::move(text), {.size = 46, .color = theme::kMutedText}).FitWidth();
    return mark;
}

}  // namespace korvalen::kit
