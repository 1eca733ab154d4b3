/*
 * Collects loose triangles and reworks them in place. Quads, grids and polygons are all broken
 * down to AddTriangle, which drops slivers and gives the corners the flat normal of their face.
 * The editing methods change the stored triangles and return the same object, so that calls can be
 * chained. Smooth works from the triangles present when it is called, so parts that should blend
 * into each other must be added or appended first.
 */
#include "engine/geometry/geometry.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <glm/matrix.hpp>

#include "engine/geometry/outline.h"

namespace korvalen {
namespace {

constexpr float kSmallestArea = 1e-9F;
constexpr float kWeldsPerUnit = 4096;

using WeldKey = std::array<long, 3>;

// Rounds a position to a grid of 4096 steps per unit, so that corners which differ by a tiny error
// compare equal: 0.5 and 0.5001 both give 2048, while 0.5002 gives 2049. Two points on either side
// of a rounding border get different keys however close they are.
WeldKey KeyOf(Vec3 position) {
    const Vec3 cell = position * kWeldsPerUnit;
    return {std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)};
}

float AngleAt(const Triangle& triangle, int corner) {
    const auto edge = [&](int step) {
        return glm::normalize(triangle.corners[(corner + step) % 3].position - triangle.corners[corner].position);
    };
    // Rounding can push the dot product of two unit vectors just past 1, for which acos gives NaN.
    return std::acos(std::clamp(glm::dot(edge(1), edge(2)), -1.0F, 1.0F));
}

// The outline as seen along its own normal.
std::vector<Vec2> Flattened(std::span<const Corner> outline) {
    // The cross products of successive points add up to a normal even when the outline is concave
    // or slightly bent.
    Vec3 normal(0);
    for (size_t i = 0; i < outline.size(); ++i) {
        normal += glm::cross(outline[i].position, outline[(i + 1) % outline.size()].position);
    }
    normal = glm::abs(normal);
    // Dropping the axis the normal leans to most keeps the flattened outline from shrinking to a
    // line. A normal of (0, 0, -5) drops z and keeps (x, y).
    const int dropped = normal.x > normal.y && normal.x > normal.z ? 0 : normal.y > normal.z ? 1 : 2;
    std::vector<Vec2> points;
    for (const Corner& corner : outline) {
        points.emplace_back(corner.position[(dropped + 1) % 3], corner.position[(dropped + 2) % 3]);
    }
    return points;
}

}  // namespace

Vec3 Triangle::AreaNormal() const {
    return glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
}

void Geometry::AddTriangle(const Corner& a, const Corner& b, const Corner& c, int material) {
    Triangle triangle{{a, b, c}, material};
    const Vec3 normal = triangle.AreaNormal();
    const float area = glm::length(normal);
    const bool collapsed = KeyOf(a.position) == KeyOf(b.position) || KeyOf(b.position) == KeyOf(c.position) ||
                           KeyOf(c.position) == KeyOf(a.position);
    // `area` is twice the triangle's area. The test is written as a negation so that a NaN area is
    // dropped too.
    if (collapsed || !(area > kSmallestArea)) return;
    for (Corner& corner : triangle.corners) corner.normal = normal / area;
    triangles.push_back(triangle);
}

// If two neighbouring corners coincide, either split gives one triangle that is dropped and one
// that covers the shape. Grids close at a pole this way.
void Geometry::AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d, int material) {
    // Splitting along the shorter diagonal keeps mirrored halves of a shape alike.
    if (glm::distance(a.position, c.position) <= glm::distance(b.position, d.position)) {
        AddTriangle(a, b, c, material);
        AddTriangle(a, c, d, material);
    } else {
        AddTriangle(a, b, d, material);
        AddTriangle(b, c, d, material);
    }
}

// Each row needs at least as many corners as the one before it. Fewer than two rows add nothing.
void Geometry::AddGrid(const CornerGrid& rows, int material) {
    for (size_t row = 0; row + 1 < rows.size(); ++row) {
        const std::vector<Corner>& lower = rows[row];
        const std::vector<Corner>& upper = rows[row + 1];
        for (size_t i = 0; i + 1 < lower.size(); ++i) AddQuad(lower[i], upper[i], upper[i + 1], lower[i + 1], material);
    }
}

// The flattened outline may be mirrored, but the triangles come back as indices in the outline's
// own order, so their fronts follow the outline.
void Geometry::AddPolygon(std::span<const Corner> outline, int material) {
    for (const auto& [a, b, c] : Triangulate(Flattened(outline)))
        AddTriangle(outline[a], outline[b], outline[c], material);
}

void Geometry::Append(const Geometry& other) {
    triangles.insert(triangles.end(), other.triangles.begin(), other.triangles.end());
}

Geometry& Geometry::Transform(const Mat4& transform) {
    const glm::mat3 linear(transform);
    // Normals need the inverse transpose to stay perpendicular under uneven scaling, so
    // `transform` must be invertible. Stretching x by 2 turns the direction (1, 1, 0) into (0.5,
    // 1, 0).
    const glm::mat3 normalTransform = glm::transpose(glm::inverse(linear));
    const bool mirrors = glm::determinant(linear) < 0;
    for (Triangle& triangle : triangles) {
        for (Corner& corner : triangle.corners) {
            corner.position = Vec3(transform * Vec4(corner.position, 1));
            corner.normal = glm::normalize(normalTransform * corner.normal);
        }
        // Mirroring reverses the way the corners run, and the swap turns it back.
        if (mirrors) std::swap(triangle.corners[1], triangle.corners[2]);
    }
    return *this;
}

Geometry& Geometry::Tint(const Color& tint) {
    for (Triangle& triangle : triangles) {
        for (Corner& corner : triangle.corners) corner.tint = corner.tint * tint;
    }
    return *this;
}

Geometry& Geometry::UseMaterial(int material) {
    for (Triangle& triangle : triangles) triangle.material = material;
    return *this;
}

Geometry& Geometry::TurnInsideOut() {
    for (Triangle& triangle : triangles) {
        std::swap(triangle.corners[1], triangle.corners[2]);
        for (Corner& corner : triangle.corners) corner.normal = -corner.normal;
    }
    return *this;
}

// Adds up six times the signed volume between the middle and each triangle, and uses just its
// sign. All triangles are flipped or none, so they must already agree with each other.
Geometry& Geometry::FaceOutward() {
    Vec3 middle(0);
    for (const Triangle& triangle : triangles)
        middle += triangle.corners[0].position / static_cast<float>(triangles.size());
    float volume = 0;
    for (const Triangle& triangle : triangles)
        volume += glm::dot(triangle.corners[0].position - middle, triangle.AreaNormal());
    return volume < 0 ? TurnInsideOut() : *this;
}

Geometry& Geometry::Smooth(float creaseAngle) {
    struct Meeting {
        Corner* corner;
        Vec3 faceNormal;
        float weight;  // large faces count most, so that a bevel does not bend the flat face beside it
    };
    // Holds pointers into `triangles`, so no triangle may be added or removed while it is in use.
    std::map<WeldKey, std::vector<Meeting>> meetings;
    for (Triangle& triangle : triangles) {
        const Vec3 normal = triangle.AreaNormal();
        const float area = glm::length(normal);
        for (int i = 0; i < 3; ++i) {
            Corner& corner = triangle.corners[i];
            // The small addition keeps the weight above zero where the angle comes out as zero.
            meetings[KeyOf(corner.position)].push_back({&corner, normal / area, area * (AngleAt(triangle, i) + 1e-3F)});
        }
    }

    // Compares cosines instead of angles: at 50 degrees the limit is about 0.643, so faces 30
    // degrees apart (0.866) blend and faces at a right angle (0) do not. The small allowance lets
    // in faces that meet at exactly the angle.
    const float leastAlignment = std::cos(glm::radians(creaseAngle)) - 1e-4F;
    for (const auto& [key, faces] : meetings) {
        // Each corner gathers the faces near its own, so corners at one place can end with
        // different normals and a crease stays sharp.
        for (const Meeting& own : faces) {
            Vec3 sum(0);
            for (const Meeting& other : faces) {
                if (glm::dot(own.faceNormal, other.faceNormal) >= leastAlignment)
                    sum += other.faceNormal * other.weight;
            }
            own.corner->normal = glm::length(sum) > 0 ? glm::normalize(sum) : own.faceNormal;
        }
    }
    return *this;
}

}  // namespace korvalen
