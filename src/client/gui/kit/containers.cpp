#include "client/gui/kit/containers.h"

#include <algorithm>

#include "client/gui/kit/motion.h"
#include "client/gui/kit/pictures.h"
#include "client/gui/kit/texts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/grid.h"
#include "engine/ui/layout/stack.h"

namespace korvalen::kit {
namespace {

Widget<ui::Layout> Flowing(ui::Layout& layout, const Flow& flow) {
    layout.spacing = flow.spacing;
    layout.padding = flow.padding;
    layout.horizontal = flow.horizontal;
    layout.vertical = flow.vertical;
    return {AsWidget(layout.Object()), layout};
}

// Shows its object's one child while a list is empty.
class ShownWhenEmpty final : public Component {
public:
    explicit ShownWhenEmpty(SceneObject& list) : _list(list) {}

private:
    void LateUpdate() override {
        Object().Child(0).SetActive(std::ranges::none_of(_list->Children(), &SceneObject::IsActive));
    }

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
    return Patch(parent, "backdrop", theme::kBackdropTop, {.bottomColor = theme::kBackdropBottom}).BlockPointer();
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
    const Widget panel = Panel(parent).At(kCenter).Width(width).FitHeight().BlockPointer();
    panel.With<PopIn>();
    return Column(panel, {.spacing = 40, .padding = {64, 56, 64, 66}});
}

Widget<ui::ScrollView> ScrollArea(SceneObject& parent, std::string contentName, ui::Axis axis) {
    const Widget area = Group(parent).With<ui::Mask>();
    const Widget content = Group(area, std::move(contentName));
    if (axis == ui::kVertical) {
        content.AlongTop(0).FitHeight();
    } else {
        content.GetRect().anchorMax.x = content.GetRect().pivot.x = 0;
        content.FitWidth();
    }
    return area.With<ui::ScrollView>(axis, content.GetRect());
}

Widget<> EmptyNote(SceneObject& parent, SceneObject& list, std::string_view icon, std::string text) {
    const Widget holder = Group(parent);
    const Widget note = Column(Group(holder), {.padding = AllRound(theme::kMargin)});
    Icon(note, icon).Size(150)->SetAlpha(0.55F);
    Paragraph(note, "", std::move(text), {.color = theme::kMutedText}).FitHeight();
    holder.With<ShownWhenEmpty>(list);
    return holder;
}

}  // namespace korvalen::kit
