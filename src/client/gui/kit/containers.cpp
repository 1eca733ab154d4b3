/*
 * Builds the boxes that a screen is put together from: layouts, backdrops, panels and scroll
 * areas. What is painted comes from Patch, while Row, Column and Grid add a layout to a widget
 * that already exists, so a box and its arrangement are chosen apart. Decorations that must not
 * take a place among the arranged children opt out with IgnoreLayout. Notes for empty lists are
 * switched by a component that looks at the list's children again and again, so whoever fills the
 * list need not report changes.
 */
#include "client/gui/kit/containers.h"

#include <algorithm>

#include "client/gui/kit/controls.h"
#include "client/gui/kit/motion.h"
#include "client/gui/kit/pictures.h"
#include "client/gui/kit/texts.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/grid.h"
#include "engine/ui/layout/stack.h"

namespace korvalen::kit {
namespace {

// Swaps the content suffix for "_List"; a name without one, such as "shop", just gains it and
// becomes "shop_List". An empty name stays empty, so unnamed areas don't all end up being called
// "_List".
std::string ListNameOf(std::string_view contentName) {
    if (contentName.empty()) return {};
    for (const std::string_view suffix : {"_Content", "_content"}) {
        if (contentName.ends_with(suffix)) contentName.remove_suffix(suffix.size());
    }
    return std::string(contentName) + "_List";
}

Widget<ui::Layout> Flowing(ui::Layout& layout, const Flow& flow) {
    layout.spacing = flow.spacing;
    layout.padding = flow.padding;
    layout.horizontal = flow.horizontal;
    layout.vertical = flow.vertical;
    return {AsWidget(layout.Object()), layout};
}

void AddLightBands(SceneObject& backdrop) {
    struct Band {
        float across, width;
    };
    constexpr Band kBands[] = {{0.06F, 300}, {0.19F, 70}, {0.52F, 180}, {0.84F, 90}, {0.97F, 340}};
    constexpr float kSlant = -24, kOverlength = 1400;

    // Callers may turn the backdrop itself into a column, so the bands stay out of its layout. The
    // mask trims the slanted ends that reach beyond the backdrop.
    const Widget bands = Group(backdrop).IgnoreLayout().With<ui::Mask>();
    for (const auto& [across, width] : kBands) {
        const Widget band = Patch(bands, "", kWhite.WithAlpha(0.045F));
        // With both anchors at one fraction, a band keeps its fixed width while its place follows
        // the backdrop's: 0.52 is just right of the middle at any window width.
        band.GetRect().anchorMin.x = band.GetRect().anchorMax.x = across;
        band.GetRect().SetSizeDelta({width, kOverlength});
        band.Object().SetLocalRotation(AngleAxis(kSlant, kForward));
    }
}

// Shows a note while a list is empty.
class ShownWhenEmpty final : public Component {
public:
    ShownWhenEmpty(SceneObject& note, SceneObject& list) : _note(note), _list(list) {}

private:
    // A list without children passes none_of as well, and so does one whose children are all
    // hidden, as pooled rows may be.
    void LateUpdate() override { _note->SetActive(std::ranges::none_of(_list->Children(), &SceneObject::IsActive)); }

    Handle<SceneObject> _note;
    Handle<SceneObject> _list;
};

}  // namespace

Widget<ui::Layout> Row(SceneObject& widget, const Flow& flow) {
    return Flowing(widget.Add<ui::Stack>(ui::kHorizontal), flow);
}

Widget<ui::Layout> Column(SceneObject& widget, const Flow& flow) {
    return Flowing(widget.Add<ui::Stack>(ui::kVertical), flow);
}

Widget<ui::Layout> Grid(SceneObject& widget, Vec2 cellSize, const Flow& flow, size_t columns) {
    return Flowing(widget.Add<ui::Grid>(cellSize, columns), flow);
}

Widget<ui::Image> Backdrop(SceneObject& parent) {
    const Widget backdrop = Patch(parent, "backdrop", theme::kBackdropTop, {.bottomColor = theme::kBackdropBottom});
    AddLightBands(backdrop);
    return backdrop.BlockPointer();
}

Widget<ui::Image> Dimmer(SceneObject& parent, std::string name) {
    return Patch(parent, std::move(name), theme::kInk.WithAlpha(0.72F)).BlockPointer();
}

Widget<ui::Image> Panel(SceneObject& parent, std::string name, const Color& color) {
    return Patch(parent, std::move(name), color,
                 {.radius = 48, .gradient = 0.06F, .lip = 10, .outline = 6, .outlineColor = theme::kInk});
}

Widget<ui::Image> RaisedPanel(SceneObject& parent, std::string name, const Color& color) {
    return Patch(parent, std::move(name), color, {.radius = 32, .gradient = 0.1F, .lip = 8});
}

Widget<ui::Image> Well(SceneObject& parent, std::string name) {
    return Patch(parent, std::move(name), theme::kInk.WithAlpha(0.6F), {.radius = 28});
}

Widget<ui::Layout> PopupPanel(SceneObject& parent, float width) {
    const ui::Shape shape{.radius = 56, .gradient = 0.14F, .outline = 8, .outlineColor = theme::kNeutral, .shadow = 36};
    const Widget panel = Patch(parent, "", Lerp(theme::kPanel, theme::kRaised, 0.4F), shape);
    // PopIn sits on the panel, so it plays again whenever the parent is shown. The panel blocks
    // the pointer itself, as a press on it should not reach what lies behind.
    panel.At(kCenter).Width(width).FitHeight().BlockPointer().With<PopIn>();
    return Column(panel, {.spacing = 40, .padding = {64, 56, 64, 66}});
}

Widget<ui::Text> PanelTitle(SceneObject& panel, std::string name, std::string text) {
    const Widget plate = Patch(panel, "", theme::kNeutral, ButtonShape()).At(kTop, {0, 100}).Height(136).FitWidth();
    // The row gives the plate its width: the title's own plus 72 on either side. Leaving the
    // panel's layout lets the plate sit across the edge instead of becoming the column's first
    // entry.
    Row(plate.IgnoreLayout(), {.padding = {72, 0, 72, 12}});
    return {plate, *Heading(plate, std::move(name), std::move(text))};
}

Widget<ui::ScrollView> ScrollArea(SceneObject& parent, std::string contentName, ui::Axis axis) {
    // The area's name is derived before contentName is moved into the content below; the other way
    // round it would be read after the move.
    const Widget area = Group(parent, ListNameOf(contentName)).With<ui::Mask>();
    const Widget content = Group(area, std::move(contentName));
    return area.With<ui::ScrollView>(axis, content.GetRect());
}

void ShowWhileEmpty(SceneObject& note, SceneObject& list) {
    // It sits on the note's parent because a hidden object gets no updates: on the note itself it
    // could hide the note but never bring it back. The note therefore needs a parent, and one that
    // stays active.
    note.Parent()->Add<ShownWhenEmpty>(note, list);
}

Widget<> EmptyNote(SceneObject& parent, SceneObject& list, std::string_view icon, std::string text) {
    // The holder carries the component that switches the note, so it stays active while the note
    // inside it comes and goes. It is also what the caller gets to place.
    const Widget holder = Group(parent);
    const Widget note = Column(Group(holder), {.padding = AllRound(theme::kMargin)});
    Icon(note, icon).Size(150)->SetAlpha(0.55F);
    Paragraph(note, "", std::move(text), {.color = theme::kMutedText}).FitHeight();
    ShowWhileEmpty(note, list);
    return holder;
}

}  // namespace korvalen::kit
