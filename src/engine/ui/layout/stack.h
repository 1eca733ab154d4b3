#pragma once

#include "engine/ui/layout/layout.h"

namespace korvalen::ui {

// A row from the left, or a column from the top.
//
// A child keeps any size that it has of its own. Children that stretch along the stack share the spare room by their
// weights, or take the size of their content if the stack itself does; those that stretch across it fill it.
// When room is short, children that fit their content give some up.
class Stack final : public Layout {
public:
    explicit Stack(Axis axis) : _axis(axis) {}

    void Arrange(const Box& box, std::span<Slot> slots) const override;
    float ContentWidth() const override;
    float ContentHeight(float width) const override;

private:
    // Leaves the children's lengths along one axis in the upper corners of their frames. Widths come first.
    void Measure(Axis axis, float room, std::span<Slot> slots) const;
    void ShareSpareRoom(float room, std::span<Slot> slots) const;

    // How far the measured children reach together.
    float Extent(Axis axis, std::span<const Slot> slots) const;

    Axis _axis;
};

}  // namespace korvalen::ui
