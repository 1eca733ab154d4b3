/*
 * Cuts out the part of a surface that lies in a box and maps a picture onto it. Each triangle that
 * faces the box's -z side enough is clipped against the six faces of the unit cube in turn, then
 * lifted, given picture coordinates and split into triangles again.
 */
#include "engine/geometry/decal.h"

namespace korvalen {
namespace {

// Steeper faces would smear the picture.
constexpr float kLeastFacing = 0.2F;

using Polygon = std::vector<Corner>;

// Keeps what lies inside one face of the cube.
Polygon Clipped(const Polygon& polygon, const Mat4& toCube, int axis, float side) {
    const auto outside = [&](const Corner& corner) { return (toCube * Vec4(corner.position, 1))[axis] * side - 0.5F; };
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        if (outside(from) <= 0) kept.push_back(from);
        if (outside(from) * outside(to) >= 0) continue;
        // A corner 0.3 inside and the next one 0.1 outside give -0.3 / -0.4, so the cut is 0.75 of
        // the way along.
        const float share = outside(from) / (outside(from) - outside(to));
        kept.push_back({.position = glm::mix(from.position, to.position, share),
                        .normal = glm::normalize(glm::mix(from.normal, to.normal, share))});
    }
    return kept;
}

}  // namespace

Geometry ProjectDecal(const Geometry& surface, const Mat4& box, float lift) {
    const Mat4 toCube = glm::inverse(box);
    const Vec3 towardViewer = -glm::normalize(Vec3(box[2]));
    Geometry decal;
    for (const Triangle& triangle : surface.triangles) {
        if (glm::dot(glm::normalize(triangle.AreaNormal()), towardViewer) < kLeastFacing) continue;
        Polygon polygon(triangle.corners.begin(), triangle.corners.end());
        for (int axis = 0; axis < 3; ++axis) {
            for (float side : {-1.0F, 1.0F}) polygon = Clipped(polygon, toCube, axis, side);
        }
        for (Corner& corner : polygon) {
            // Taken before the lift, so that the lift does not shift the picture.
            const Vec4 inCube = toCube * Vec4(corner.position, 1);
            corner = {
                corner.position + corner.normal * lift, {0.5F + inCube.x, 0.5F - inCube.y}, kWhite, corner.normal};
        }
        // Clipping keeps the polygon convex, so a fan from corner 0 covers it: 5 corners make 3
        // triangles, and fewer than 3 make none.
        for (size_t i = 2; i < polygon.size(); ++i)
            decal.triangles.push_back({{polygon[0], polygon[i - 1], polygon[i]}});
    }
    return decal;
}

}  // namespace korvalen
