#pragma once

#include "engine/ui/element.h"

namespace korvalen::ui {

// The root of a tree of rectangles. It always spans the screen, even below another canvas.
class Canvas final : public Element {
public:
    enum class Match { Height, Width };

    // The screen is as tall, or as wide, as the reference size, unless that left less than the smallest size in view.
    struct Scaling {
        Vec2 referenceSize{1920, 1080};
        Match match = Match::Height;
        Vec2 smallestSize{0};
    };

    Canvas(const Scaling& initialScaling, int initialSortOrder = 0)
        : scaling(initialScaling), sortOrder(initialSortOrder) {}

    // Pixels to a unit, and the screen's size in units.
    float Scale() const;
    Vec2 Size() const { return ScreenSize() / Scale(); }

    Scaling scaling;
    int sortOrder;  // higher is in front; among equals, the one that woke last

private:
    void Awake() override;
    Vec2 ScreenSize() const;
};

}  // namespace korvalen::ui
