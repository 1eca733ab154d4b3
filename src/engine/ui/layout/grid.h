#pragma once

#include "engine/ui/layout/layout.h"

namespace korvalen::ui {

// Cells of one size, row by row from the top left.
class Grid final : public Layout {
public:
    // With no count of columns, there are as many as fit.
    explicit Grid(Vec2 cellSize, size_t columns = 0) : _cellSize(cellSize), _columns(columns) {}

    void Arrange(const Box& box, std::span<Slot> slots) const override;
    float ContentWidth() const override;
    float ContentHeight(float width) const override;

private:
    size_t ColumnsIn(float width) const;
    Vec2 BlockSize(size_t cells, size_t columns) const;

    Vec2 _cellSize;
    size_t _columns;
};

}  // namespace korvalen::ui
