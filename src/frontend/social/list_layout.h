#pragma once

#include "client/gui/kit/kit.h"

// For the layouts of the lists of players, and of their rows.
namespace korvalen::kit {

// The tint of the row that is the player's own.
inline constexpr Color kPlayerColor = Color::Rgb(0x1FA85A);

// A panel in the middle of a menu tab, as a column.
Widget<ui::Layout> ListPanel(SceneObject& tab);

// A hollow that scrolls. The rows go into the content of its main component.
Widget<ui::ScrollView> PlayerList(SceneObject& parent, std::string contentName);

Widget<ui::Layout> PlayerRow(SceneObject& list, std::string name, float height = 156);

// The end of a row. It is as wide in every row, so that the columns before it line up.
Widget<ui::Layout> RowActions(SceneObject& row, std::string name = "", float width = 620);

Widget<ui::Button> RowButton(SceneObject& parent, std::string name, ButtonLook look, std::function<void()> onClick);
Widget<ui::Button> InviteButton(SceneObject& parent, std::string name, std::function<void()> onClick);
Widget<ui::Button> AskToJoinButton(SceneObject& parent, std::string name, std::function<void()> onClick);

// Stands where a button was, to say what has been done. It starts hidden.
Widget<ui::Layout> RowMark(SceneObject& parent, std::string name, std::string_view icon, std::string text);

}  // namespace korvalen::kit
