/*
 * Places equal cells row by row and works out the room they need; the count of columns is settled
 * first, since rows and size follow from it.
 */
#include "engine/ui/layout/grid.h"

namespace korvalen::ui {

void Grid::Arrange(const Box& box, std::span<Slot> slots) const {
    const size_t columns = ColumnsIn(box.Size().x);
    const auto cells = static_cast<size_t>(std::ranges::count(slots, true, &Slot::isArranged));
    const Vec2 origin = AlignedCorner(padding.Inside(box), BlockSize(cells, columns));
    size_t cell = 0;
    for (Slot& slot : slots) {
        if (!slot.isArranged) continue;
        // Rows go down while y points up, hence the -1. Counting from 0, cell 4 of a grid with 3
        // columns lies in column 1 of row 1.
        const Vec2 corner = origin + (_cellSize + spacing) * Vec2(cell % columns, cell / columns) * Vec2(1, -1);
        slot.frame = {corner - Vec2(0, _cellSize.y), corner + Vec2(_cellSize.x, 0)};
        ++cell;
    }
}

float Grid::ContentWidth() const {
    // At least one cell is counted, or BlockSize would divide by zero columns.
    const size_t cells = std::max<size_t>(ChildrenOf(Object()).size(), 1);
    return BlockSize(cells, _columns > 0 ? _columns : cells).x + padding.Total().x;
}

float Grid::ContentHeight(float width) const {
    return BlockSize(ChildrenOf(Object()).size(), ColumnsIn(width)).y + padding.Total().y;
}

size_t Grid::ColumnsIn(float width) const {
    constexpr float kRounding = 0.01F;
    if (_columns > 0) return _columns;
    // The last column needs no spacing after it, so one is added: 320 wide with cells of 100 and
    // spacing 10 gives 330 / 110 = 3.
    return static_cast<size_t>(
        std::max((width - padding.Total().x + spacing + kRounding) / (_cellSize.x + spacing), 1.0F));
}

Vec2 Grid::BlockSize(size_t cells, size_t columns) const {
    const size_t rows = (cells + columns - 1) / columns;
    return _cellSize * Vec2(columns, rows) + Vec2(Gaps(columns), Gaps(rows));
}

}  // namespace korvalen::ui
