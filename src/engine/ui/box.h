#pragma once

#include <algorithm>
#include <cmath>

#include "engine/math/vector.h"

namespace korvalen::ui {

// An upright rectangle, y up.
struct Box {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5F; }
    Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Contains(const Box& other) const { return Contains(other.min) && Contains(other.max); }

    Box Grown(float margin) const { return {min - margin, max + margin}; }
    Box Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    Box Overlap(const Box& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }

    bool operator==(const Box&) const = default;
};

// Distances inward from the four sides of a box.
struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Box Inside(const Box& box) const { return {box.min + Vec2(left, bottom), box.max - Vec2(right, top)}; }
};

// Takes points from a widget's own space into another: where its axes and its origin lie there.
struct Placement {
    Vec2 right{1, 0};
    Vec2 up{0, 1};
    Vec2 origin{0};

    Vec2 Turn(Vec2 direction) const { return right * direction.x + up * direction.y; }
    Vec2 Apply(Vec2 point) const { return origin + Turn(point); }
    Placement operator*(const Placement& inner) const {
        return {Turn(inner.right), Turn(inner.up), Apply(inner.origin)};
    }

    // Zero when the space has been squashed flat.
    float Area() const { return right.x * up.y - right.y * up.x; }
    float Scale() const { return std::max(std::hypot(right.x, right.y), std::hypot(up.x, up.y)); }
    bool IsUpright() const { return right.y == 0 && up.x == 0; }

    // The point of the widget's own space that lands on `point`.
    Vec2 Undo(Vec2 point) const {
        const Vec2 offset = point - origin;
        if (Area() == 0) return Vec2(0);
        return Vec2(offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x) / Area();
    }

    Box BoundsOf(const Box& box) const {
        const Vec2 center = Apply(box.Center()), half = box.Size() * 0.5F;
        const Vec2 reach(std::abs(right.x * half.x) + std::abs(up.x * half.y),
                         std::abs(right.y * half.x) + std::abs(up.y * half.y));
        return {center - reach, center + reach};
    }
};

}  // namespace korvalen::ui
