/*
 * Works on outlines and curves as plain lists of points. RoundCorners turns authored corners into
 * a finer line, Inset shrinks a polygon, Triangulate fills one by cutting off ears, and
 * SmoothCurve passes a cubic through points in space. The polygon functions accept either
 * direction of travel: they take the sign of SignedArea and multiply their side tests or offsets
 * by it.
 */
#include "engine/geometry/outline.h"

#include <algorithm>
#include <numeric>

namespace korvalen {
namespace {

// Positive when `b` points anticlockwise from `a`, and zero when they are parallel.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 DirectionOrZero(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : Vec2(0);
}

// Where the rounding of `corner` leaves the edge to `neighbour`, who may want a share of that edge too.
Vec2 RoundingEnd(const OutlinePoint& corner, const OutlinePoint& neighbour) {
    const Vec2 edge = neighbour.position - corner.position;
    // Splits the edge in proportion to both roundings. On an edge of length 3 with roundings 2 and
    // 4, the corner gets 1 and its neighbour 2, so the two meet but never cross. The corner's own
    // rounding must be above zero.
    const float room = glm::length(edge) * corner.rounding / (corner.rounding + neighbour.rounding);
    return corner.position + DirectionOrZero(edge) * std::min(corner.rounding, room);
}

// An ear is a convex corner whose triangle holds no other remaining point. A point on the border
// counts as inside, but points that coincide with a corner of the triangle are passed over, since
// repeated points would otherwise block it.
bool IsEar(std::span<const Vec2> polygon, std::span<const size_t> left, std::array<size_t, 3> ear, float turn) {
    const Vec2 a = polygon[ear[0]], b = polygon[ear[1]], c = polygon[ear[2]];
    if (Cross(b - a, c - b) * turn <= 0) return false;
    return std::ranges::none_of(left, [&](size_t index) {
        const Vec2 p = polygon[index];
        return p != a && p != b && p != c && Cross(b - a, p - a) * turn >= 0 && Cross(c - b, p - b) * turn >= 0 &&
               Cross(a - c, p - c) * turn >= 0;
    });
}

// The slope at a point between two steps, limited so that the curve stays between its neighbours.
Vec3 Slope(Vec3 before, Vec3 after) {
    Vec3 slope(0);
    for (int axis = 0; axis < 3; ++axis) {
        // A point where the curve turns back along an axis gets slope 0, so it remains the highest
        // or lowest there.
        if (before[axis] * after[axis] <= 0) continue;
        // Steps of 1 and 9 have a mean of 5, but the limit cuts the slope to 3.
        const float limit = 3 * std::min(std::abs(before[axis]), std::abs(after[axis]));
        slope[axis] = std::clamp((before[axis] + after[axis]) / 2, -limit, limit);
    }
    return slope;
}

}  // namespace

std::vector<Vec2> RoundCorners(std::span<const OutlinePoint> points, bool closed, int segments) {
    std::vector<Vec2> line;
    const size_t count = points.size();
    for (size_t i = 0; i < count; ++i) {
        const OutlinePoint& corner = points[i];
        if (corner.rounding <= 0 || (!closed && (i == 0 || i + 1 == count))) {
            line.push_back(corner.position);
            continue;
        }
        const Vec2 start = RoundingEnd(corner, points[(i + count - 1) % count]);
        const Vec2 end = RoundingEnd(corner, points[(i + 1) % count]);
        for (int step = 0; step <= segments; ++step) {
            const float t = static_cast<float>(step) / segments;
            // A curve from `start` to `end` pulled toward the corner. For a corner at (0, 0)
            // between (1, 0) and (0, 1), the middle lies at (0.25, 0.25).
            line.push_back(glm::mix(glm::mix(start, corner.position, t), glm::mix(corner.position, end, t), t));
        }
    }
    return line;
}

float SignedArea(std::span<const Vec2> polygon) {
    float doubled = 0;
    for (size_t i = 0; i < polygon.size(); ++i) doubled += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return doubled / 2;
}

// Returns one point for each point given, so that insets of the same polygon can be joined by
// index.
std::vector<Vec2> Inset(std::span<const Vec2> polygon, float distance) {
    const size_t count = polygon.size();
    const float side = SignedArea(polygon) > 0 ? 1.0F : -1.0F;
    // Steps over points that coincide, as those of two roundings that meet do.
    const auto towardNeighbour = [&](size_t from, size_t step) {
        for (size_t i = (from + step) % count; i != from; i = (i + step) % count) {
            if (glm::distance(polygon[i], polygon[from]) > 1e-5F) return glm::normalize(polygon[i] - polygon[from]);
        }
        return Vec2(0);
    };
    std::vector<Vec2> inset;
    for (size_t i = 0; i < count; ++i) {
        // Both directions follow the way the outline runs, so turning them a quarter to the left
        // points inward on an anticlockwise polygon.
        const Vec2 in = -towardNeighbour(i, count - 1);
        const Vec2 out = towardNeighbour(i, 1);
        // On a square corner with in (1, 0) and out (0, 1) the offset is (-1, 1), which moves both
        // edges by the full distance. The lower bound of 0.4 keeps a sharp corner from shooting
        // far inward.
        const Vec2 mitre = Vec2(-in.y - out.y, in.x + out.x) / std::max(1 + glm::dot(in, out), 0.4F);
        inset.push_back(polygon[i] + mitre * distance * side);
    }
    return inset;
}

std::vector<std::array<size_t, 3>> Triangulate(std::span<const Vec2> polygon) {
    const float turn = SignedArea(polygon) > 0 ? 1.0F : -1.0F;
    std::vector<size_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    const auto around = [&](size_t at) {
        return std::array{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
    };

    std::vector<std::array<size_t, 3>> triangles;
    while (left.size() >= 3) {
        size_t at = 0;
        while (at < left.size() && !IsEar(polygon, left, around(at), turn)) ++at;
        at %= left.size();  // what is left of a polygon without ears has no area
        triangles.push_back(around(at));
        left.erase(left.begin() + static_cast<ptrdiff_t>(at));
    }
    return triangles;
}

// Returns spans * steps + 1 points; a closed curve repeats its first point at the end. At least
// one point is needed.
std::vector<Vec3> SmoothCurve(std::span<const Vec3> points, int steps, bool closed) {
    const int count = static_cast<int>(points.size());
    const int spans = closed ? count : count - 1;
    const auto stepOf = [&](int span) {
        // An open curve has no step beyond its ends, so the end span stands in for it. Two points
        // therefore give a straight line.
        const int from = closed ? (span + count) % count : std::clamp(span, 0, spans - 1);
        return points[(from + 1) % count] - points[from];
    };

    std::vector<Vec3> curve;
    for (int span = 0; span < spans; ++span) {
        const Vec3 step = stepOf(span);
        const Vec3 leaving = Slope(stepOf(span - 1), step);
        const Vec3 arriving = Slope(step, stepOf(span + 1));
        for (int i = 0; i < steps; ++i) {
            const float t = static_cast<float>(i) / steps;
            // A cubic that starts with slope `leaving` and ends with `arriving`. Each span leaves
            // out its end point, which the next span or the last line adds.
            curve.push_back(points[span] + step * (t * t * (3 - 2 * t)) +
                            (leaving * (1 - t) - arriving * t) * (t * (1 - t)));
        }
    }
    curve.push_back(closed ? points.front() : points.back());
    return curve;
}

}  // namespace korvalen
