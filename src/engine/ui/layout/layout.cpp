/*
 * Gathers the children that a layout has to place, and finds where their block starts.
 */
#include "engine/ui/layout/layout.h"

namespace korvalen::ui {

std::vector<Slot> Layout::ChildrenOf(const SceneObject& object) {
    std::vector<Slot> slots;
    for (const std::unique_ptr<SceneObject>& child : object.Children()) {
        Rect* rect = child->IsActive() ? child->Get<Rect>() : nullptr;
        if (rect && !rect->ignoresLayout) slots.push_back({rect, {}, true});
    }
    return slots;
}

Vec2 Layout::AlignedCorner(const Box& box, Vec2 size) const {
    // With 40 units to spare, a fraction of 0.5 starts the block 20 in.
    return box.PointAt({0, 1}) + (box.Size() - size) * Vec2(FractionOf(horizontal), -FractionOf(vertical));
}

}  // namespace korvalen::ui
