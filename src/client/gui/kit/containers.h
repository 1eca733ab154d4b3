#pragma once

#include "client/gui/kit/theme.h"
#include "client/gui/kit/widget.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/text.h"

namespace korvalen::kit {

// The two canvases. A window of another shape shows more than the reference size, never less.
inline const ui::Canvas::Scaling kLandscape{{2560, 1440}, ui::Canvas::Match::Height, {2560, 1440}};
inline const ui::Canvas::Scaling kPortrait{{1080, 1920}, ui::Canvas::Match::Width, {1080, 1920}};

struct Flow {
    float spacing = theme::kGap;
    ui::Edges padding;
    Align horizontal = Align::Center;
    Align vertical = Align::Center;
};

inline ui::Edges AllRound(float length) {
    return {length, length, length, length};
}

// These make a widget arrange its children: `Row(Panel(parent, "prices"))`, `Column(Group(parent))`.
Widget<ui::Layout> Row(SceneObject& widget, const Flow& flow = {});
Widget<ui::Layout> Column(SceneObject& widget, const Flow& flow = {});
Widget<ui::Layout> Grid(SceneObject& widget, Vec2 cellSize, const Flow& flow = {.vertical = Align::Start},
                        size_t columns = 0);

// These two fill their parent, and keep presses from what is behind.
Widget<ui::Image> Backdrop(SceneObject& parent);
Widget<ui::Image> Dimmer(SceneObject& parent, std::string name = "");

Widget<ui::Image> Panel(SceneObject& parent, std::string name = "", const Color& color = theme::kPanel);

// A card or a row that lies on a panel, and a hollow in one.
Widget<ui::Image> RaisedPanel(SceneObject& parent, std::string name = "", const Color& color = theme::kRaised);
Widget<ui::Image> Well(SceneObject& parent, std::string name = "");

// A panel in the middle of a dimmer that pops in. It is a column, as tall as what is put in it; show and hide its
// parent.
Widget<ui::Layout> PopupPanel(SceneObject& parent, float width);

// A plate with a title, astride a panel's top edge.
Widget<ui::Text> PanelTitle(SceneObject& panel, std::string name, std::string text);

// The content, which is as long as its children, is the object to put them in: `Column(list->Content().Object())`.
// The area that a finger drags is named after it: "friends_List" for "friends_Content".
Widget<ui::ScrollView> ScrollArea(SceneObject& parent, std::string contentName, ui::Axis axis = ui::kVertical);

// Shows the note only while the list has no active child.
void ShowWhileEmpty(SceneObject& note, SceneObject& list);

// Says so in words whenever the list has no active child.
Widget<> EmptyNote(SceneObject& parent, SceneObject& list, std::string_view icon, std::string text);

}  // namespace korvalen::kit
