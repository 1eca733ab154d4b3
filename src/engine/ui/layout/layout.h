#pragma once

#include <span>
#include <vector>

#include "engine/text/text_style.h"
#include "engine/ui/element.h"
#include "engine/ui/layout/rect.h"

namespace korvalen::ui {

// Places the active children of its object, whose anchored positions then count for nothing.
class Layout : public Element {
public:
    Edges padding;
    float spacing = 0;

    // Where the children gather when they leave room.
    Align horizontal = Align::Center;
    Align vertical = Align::Center;

    // Sets the frame of each slot that is to be arranged.
    virtual void Arrange(const Box& box, std::span<Slot> slots) const = 0;

    // A slot, with no frame yet, for each active child that does not ignore layouts.
    static std::vector<Slot> ChildrenOf(const SceneObject& object);

protected:
    // The room between so many children.
    float Gaps(size_t count) const { return count > 1 ? spacing * static_cast<float>(count - 1) : 0; }

    // The top left corner of something of this size, aligned inside the box.
    Vec2 AlignedCorner(const Box& box, Vec2 size) const;
};

}  // namespace korvalen::ui
