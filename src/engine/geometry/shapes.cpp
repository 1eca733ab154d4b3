/*
 * Builds the basic solids from rings or rows of points. Boxes and extrusions describe their
 * cross-section at each depth, BevelledRings chooses the depths and insets, and MakeHull skins the
 * rings and closes the ends. Spheres are lathes of a half circle, and tubes carry a circle along a
 * path. Rings in one list must have equally many points that start at matching places, because
 * they are joined by index.
 */
#include "engine/geometry/shapes.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry/outline.h"

namespace korvalen {
namespace {

using Ring = std::vector<Vec3>;

// The cosine and sine of step `step` of `steps` through an arc.
Vec2 OnArc(int step, int steps, float arcDegrees) {
    const float angle = glm::radians(arcDegrees) * static_cast<float>(step) / static_cast<float>(steps);
    return {std::cos(angle), std::sin(angle)};
}

std::vector<Corner> CornersOf(const Ring& ring) {
    std::vector<Corner> corners;
    for (Vec3 point : ring) corners.push_back({point});
    return corners;
}

Geometry Skin(const std::vector<Ring>& rings) {
    CornerGrid rows;
    // Repeats the first point at the end, so that the grid also covers the gap between the last
    // point and the first.
    for (const Ring& ring : rings) rows.emplace_back(CornersOf(ring)).push_back({ring.front()});
    Geometry skin;
    skin.AddGrid(rows);
    return skin;
}

// The rings of a slab with rounded rims. `ringAt` is given how far a ring is drawn in, and its place along the depth.
template <class RingAt>
std::vector<Ring> BevelledRings(float depth, float bevel, int segments, RingAt ringAt) {
    if (bevel <= 0) return {ringAt(0.0F, -depth / 2), ringAt(0.0F, depth / 2)};
    std::vector<Ring> rings;
    for (float side : {-1.0F, 1.0F}) {
        for (int step = 0; step <= segments; ++step) {
            // Runs the arc forward on the near rim and backward on the far one, so that the depth
            // keeps rising. Depth 4, bevel 1 and one segment give insets 1, 0, 0, 1 at depths -2,
            // -1, 1, 2.
            const Vec2 turn = OnArc(side < 0 ? step : segments - step, segments, 90);
            rings.push_back(ringAt(bevel * (1 - turn.y), side * (depth / 2 - bevel * (1 - turn.x))));
        }
    }
    return rings;
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // The y axis serves unless the direction is close to it, where the cross product would nearly
    // vanish.
    return glm::normalize(glm::cross(direction, std::abs(direction.y) < 0.9F ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
}

}  // namespace

Geometry MakePlane(Vec2 size) {
    // v runs down while y runs up, so v = 0 is the top edge.
    const auto corner = [&](float u, float v) { return Corner{{(u - 0.5F) * size.x, (0.5F - v) * size.y, 0}, {u, v}}; };
    Geometry plane;
    plane.AddQuad(corner(0, 1), corner(0, 0), corner(1, 0), corner(1, 1));
    return plane;
}

Geometry MakeBox(Vec3 size, float bevel, int segments) {
    // A wider bevel would move the centres of the corner arcs past the middle of the box.
    bevel = std::min(bevel, std::min({size.x, size.y, size.z}) / 2);
    const Vec2 core = Vec2(size) / 2.0F - bevel;
    // Without a bevel each corner is one point, giving 4 in a ring; with one, it has segments + 1.
    // `segments` must be above zero either way, as OnArc divides by it.
    const int cornerSteps = bevel > 0 ? segments : 0;
    return MakeHull(BevelledRings(size.z, bevel, segments, [&](float inset, float z) {
        constexpr std::array<std::array<float, 2>, 4> kQuadrants{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
        Ring ring;
        for (int quadrant = 0; quadrant < 4; ++quadrant) {
            const Vec2 centre = core * Vec2(kQuadrants[quadrant][0], kQuadrants[quadrant][1]);
            for (int step = 0; step <= cornerSteps; ++step) {
                // The radius shrinks to 0 at the outermost rings, where the points of a corner
                // coincide but keep their number.
                ring.emplace_back(centre + OnArc(quadrant * segments + step, segments, 90) * (bevel - inset), z);
            }
        }
        return ring;
    }));
}

Geometry MakeLathe(std::span<const Vec2> profile, int segments, float arcDegrees) {
    CornerGrid rows(profile.size());
    for (size_t row = 0; row < profile.size(); ++row) {
        // A full turn ends where it began, but with u = 0 instead of 1, so the texture does not
        // run backwards across the last strip.
        for (int step = 0; step <= segments; ++step) {
            const Vec2 turn = OnArc(step, segments, arcDegrees) * profile[row].x;
            const Vec2 uv(1 - static_cast<float>(step) / segments, static_cast<float>(row) / (profile.size() - 1));
            rows[row].push_back({{turn.y, profile[row].y, turn.x}, uv});
        }
    }
    Geometry lathe;
    lathe.AddGrid(rows);
    return lathe.FaceOutward();
}

Geometry MakeSphere(float radius, int segments) {
    // Fewer than two bands would leave just the two poles and no surface.
    const int bands = std::max(segments / 2, 2);
    std::vector<Vec2> profile;
    for (int band = 0; band <= bands; ++band) {
        const Vec2 turn = OnArc(band, bands, 180) * radius;
        // Starts at the top, which makes v run downward. Both poles have a radius of about 0, so
        // their rows shrink to a point and the quads there to triangles.
        profile.emplace_back(turn.y, turn.x);
    }
    return MakeLathe(profile, segments);
}

Geometry MakeExtrusion(std::span<const Vec2> outline, float depth, float bevel, int segments) {
    // A bevel beyond half the depth would make the two rims pass each other.
    return MakeHull(BevelledRings(depth, std::min(bevel, depth / 2), segments, [&](float inset, float z) {
        Ring ring;
        for (Vec2 point : Inset(outline, inset)) ring.emplace_back(point, z);
        return ring;
    }));
}

// Needs at least two points. Neighbouring points must lie apart and the path must not turn
// straight back, as either would leave a zero vector to normalise.
Geometry MakeTube(std::span<const Vec3> path, float firstRadius, float lastRadius, int segments) {
    const size_t last = path.size() - 1;
    const bool isRing = glm::distance(path.front(), path.back()) < 1e-4F;
    std::vector<Ring> rings;
    Vec3 across = AnyPerpendicular(glm::normalize(path[1] - path[0]));
    for (size_t i = 0; i <= last; ++i) {
        // The last point of a ring repeats the first, so the neighbours across the join are last -
        // 1 and 1.
        const size_t before = i > 0 ? i - 1 : isRing ? last - 1 : 0;
        const size_t after = i < last ? i + 1 : isRing ? 1 : last;
        const Vec3 in = before == i ? Vec3(0) : glm::normalize(path[i] - path[before]);
        const Vec3 out = after == i ? Vec3(0) : glm::normalize(path[after] - path[i]);
        // The mean of both directions tilts the circle halfway into the bend; at an open end the
        // single direction counts alone.
        const Vec3 along = glm::normalize(in + out);
        // Carries the previous direction on and removes what points along the path, so that the
        // circles do not twist against each other.
        across = glm::normalize(across - along * glm::dot(across, along));
        // The radius changes evenly by point number, not by distance along the path.
        const float radius = std::lerp(firstRadius, lastRadius, static_cast<float>(i) / last);

        Ring& ring = rings.emplace_back();
        for (int step = 0; step < segments; ++step) {
            const Vec2 turn = OnArc(step, segments, 360) * radius;
            ring.push_back(path[i] + across * turn.x + glm::cross(along, across) * turn.y);
        }
    }
    // A ring is left without caps, which would stand as discs inside it.
    return isRing ? Skin(rings).FaceOutward() : MakeHull(rings);
}

Geometry MakeHull(const std::vector<Ring>& rings) {
    Geometry hull = Skin(rings);
    hull.AddPolygon(CornersOf(rings.front()));
    // The last ring is reversed so that both caps run the same way as the skin. FaceOutward then
    // settles the direction for all of them, so the rings may come from either end.
    hull.AddPolygon(CornersOf({rings.back().rbegin(), rings.back().rend()}));
    return hull.FaceOutward();
}

}  // namespace korvalen
