#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace korvalen {

struct OutlinePoint {
    Vec2 position{0};
    float rounding = 0;  // how far along both edges the corner is rounded off
};

// The line through the points with each rounded corner replaced by `segments` pieces. An open line keeps its ends.
std::vector<Vec2> RoundCorners(std::span<const OutlinePoint> points, bool closed, int segments);

// Positive when the polygon runs anticlockwise.
float SignedArea(std::span<const Vec2> polygon);

// The polygon with every edge moved inward by the distance.
std::vector<Vec2> Inset(std::span<const Vec2> polygon, float distance);

// Triangles that fill a polygon, as indices of its points and running the same way round.
std::vector<std::array<size_t, 3>> Triangulate(std::span<const Vec2> polygon);

// A smooth curve through the points with `steps` pieces between neighbours. It never overshoots along an axis.
std::vector<Vec3> SmoothCurve(std::span<const Vec3> points, int steps, bool closed = false);

}  // namespace korvalen
