#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace korvalen {

struct Corner {
    Vec3 position{0};
    Vec2 uv{0};
    Color tint;  // multiplies the material's colour
    Vec3 normal{0, 1, 0};
};

// Its front is the side from which the corners run clockwise.
struct Triangle {
    std::array<Corner, 3> corners;
    int material = 0;

    // Points out of the front; as long as twice the area.
    Vec3 AreaNormal() const;
};

// Rows of equally many corners, to be joined into a skin.
using CornerGrid = std::vector<std::vector<Corner>>;

// Loose triangles, while a mesh is being put together. What is added is flat-shaded until it is smoothed.
struct Geometry {
    static constexpr float kUsualCrease = 50;

    std::vector<Triangle> triangles;

    // Triangles without area are dropped.
    void AddTriangle(const Corner& a, const Corner& b, const Corner& c, int material = 0);
    void AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d, int material = 0);

    // Seen from the front, when rows run to the right, each lies above the one before.
    void AddGrid(const CornerGrid& rows, int material = 0);

    // Fills a polygon that is roughly flat and does not cross itself; it may be concave.
    void AddPolygon(std::span<const Corner> outline, int material = 0);

    void Append(const Geometry& other);

    // A mirroring transform keeps the fronts outside.
    Geometry& Transform(const Mat4& transform);
    Geometry& Tint(const Color& tint);
    Geometry& UseMaterial(int material);
    Geometry& TurnInsideOut();

    // Makes the fronts of a more or less closed shape face outward.
    Geometry& FaceOutward();

    // Rounds the shading across every edge whose faces meet at less than the angle, in degrees.
    Geometry& Smooth(float creaseAngle = kUsualCrease);
};

}  // namespace korvalen
