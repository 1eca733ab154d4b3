/*
 * Builds a mirrored body by skinning ribs that run along z. The authored sections are first
 * smoothed around their outline and then along the length, the arches are cut into the resulting
 * ribs, and the ribs are joined into the right half, capped and mirrored. Every rib keeps the same
 * number of points throughout, because the skin joins points by index. The ribs also stay in order
 * of rising z, which the search in InsertRib depends on.
 */
#include "engine/geometry/loft.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry/outline.h"

namespace korvalen {
namespace {

constexpr int kArchSteps = 8;
constexpr float kArchSideWidth = 0.004F;

// Half of a cross-section of the finished skin, from the middle of the bottom to the middle of the top.
struct Rib {
    // Inserted ribs inherit it from the rib behind them, so panels stay in place when arches add
    // ribs.
    int section;  // the authored section at or before it
    std::vector<Vec3> points;

    float Z() const { return points.front().z; }
};

std::vector<Vec3> RoundedHalf(const Loft::Section& section, int steps) {
    // The curve starts and ends on the other side, so that it crosses the middle without a kink.
    std::vector<Vec3> points;
    points.reserve(section.points.size() + 2);
    for (Vec2 point : section.points) points.emplace_back(point, section.z);
    const Vec3 mirror(-1, 1, 1);
    const Vec3 bottom = points.front(), top = points.back();
    points.insert(points.begin(), bottom * mirror);
    points.push_back(top * mirror);

    std::vector<Vec3> half = SmoothCurve(points, steps);
    // Keeps the two outermost points but removes the curve between them and the authored ones.
    // With 4 authored points and 3 steps, the 16 curve points become 12: the middle of the bottom,
    // 10 along the flank and the middle of the top.
    half.erase(half.begin() + 1, half.begin() + steps);
    half.erase(half.end() - steps, half.end() - 1);
    // The mirrored end points have the height of the bottom and top points, so setting x to 0 puts
    // them on the plane where the halves meet.
    half.front().x = half.back().x = 0;
    return half;
}

std::vector<Rib> SmoothRibs(const Loft& loft) {
    std::vector<std::vector<Vec3>> halves;
    halves.reserve(loft.sections.size());
    for (const Loft::Section& section : loft.sections) halves.push_back(RoundedHalf(section, loft.roundSteps));

    // Three sections with 4 length steps give 9 ribs; rib 5 belongs to section 1 and the last rib
    // to section 2. At least one section is needed.
    std::vector<Rib> ribs((halves.size() - 1) * loft.lengthSteps + 1);
    for (size_t point = 0; point < halves.front().size(); ++point) {
        std::vector<Vec3> line;
        line.reserve(halves.size());
        for (const std::vector<Vec3>& half : halves) line.push_back(half[point]);
        line = SmoothCurve(line, loft.lengthSteps);
        for (size_t i = 0; i < ribs.size(); ++i) {
            ribs[i].section = static_cast<int>(i) / loft.lengthSteps;
            ribs[i].points.push_back(line[i]);
        }
    }
    return ribs;
}

// Adds a rib at `z` by blending its two neighbours; between ribs at 1 and 3, z = 1.5 takes a share
// of 0.25. Nothing happens before the first rib, or at or beyond the last. A `z` that a rib
// already has gives a copy of it, and the empty quads between the two are dropped later.
void InsertRib(std::vector<Rib>& ribs, float z) {
    const auto next = std::ranges::upper_bound(ribs, z, {}, &Rib::Z);
    if (next == ribs.begin() || next == ribs.end()) return;
    Rib rib = *(next - 1);
    const float share = (z - rib.Z()) / (next->Z() - rib.Z());
    for (size_t i = 0; i < rib.points.size(); ++i) rib.points[i] = glm::mix(rib.points[i], next->points[i], share);
    ribs.insert(next, std::move(rib));
}

// Moves the points below `y` up to it along the rib's own outline, so that the flank above keeps its shape.
void CutBelow(Rib& rib, float y) {
    const auto above = std::ranges::find_if(rib.points, [&](Vec3 point) { return point.y > y; });
    if (above == rib.points.begin()) return;
    // If the whole rib lies at or below the cut, it shrinks to the height of its highest point.
    Vec3 edge = *std::ranges::max_element(rib.points, {}, [](Vec3 point) { return point.y; });
    if (above != rib.points.end())
        edge = glm::mix(*(above - 1), *above, (y - (above - 1)->y) / (above->y - (above - 1)->y));
    // The points are moved and not erased, so that the rib still matches its neighbours.
    std::fill(rib.points.begin(), above, edge);
    rib.points.front().x = rib.points.back().x = 0;
}

void CutArch(std::vector<Rib>& ribs, const Loft::Arch& arch) {
    // Steps of equal angle put the ribs closest together at the ends of the arch, where its edge
    // is steepest.
    for (int step = 0; step <= kArchSteps; ++step) {
        InsertRib(ribs, arch.centre.x + arch.radius * std::cos(glm::radians(180.0F) * step / kArchSteps));
    }
    // These two ribs lie just outside the cut and keep their shape, so the side of the arch rises
    // within 0.004 of length instead of sloping to the next rib.
    for (float side : {-1.0F, 1.0F}) InsertRib(ribs, arch.centre.x + side * (arch.radius + kArchSideWidth));

    for (Rib& rib : ribs) {
        const float along = std::abs(rib.Z() - arch.centre.x);
        // Half the side width of tolerance makes sure that the ribs at exactly the radius are cut
        // despite rounding, and the maximum below keeps their square root from going negative.
        if (along > arch.radius + kArchSideWidth / 2) continue;
        CutBelow(rib, arch.centre.y + std::sqrt(std::max(arch.radius * arch.radius - along * along, 0.0F)));
    }
}

int MaterialAt(const Loft& loft, int section, int ribPoint) {
    // Point 0 is the middle of the bottom and authored point 0 is point 1. With 3 round steps,
    // points 1 to 3 give 0 and points 4 to 6 give 1. The strip before the first authored point
    // needs its own case, as the division would round it to 0.
    const int point = ribPoint == 0 ? -1 : (ribPoint - 1) / loft.roundSteps;
    int material = 0;
    for (const Loft::Panel& panel : loft.panels) {
        const bool along = section >= panel.firstSection && section < panel.lastSection;
        // Where panels overlap, the last one in the list wins.
        if (along && point >= panel.firstPoint && point < panel.lastPoint) material = panel.material;
    }
    return material;
}

}  // namespace

Geometry MakeLoft(const Loft& loft) {
    std::vector<Rib> ribs = SmoothRibs(loft);
    for (const Loft::Arch& arch : loft.arches) CutArch(ribs, arch);

    Geometry half;
    for (size_t rib = 0; rib + 1 < ribs.size(); ++rib) {
        const std::vector<Vec3>& rear = ribs[rib].points;
        const std::vector<Vec3>& front = ribs[rib + 1].points;
        for (size_t i = 0; i + 1 < rear.size(); ++i) {
            const int material = MaterialAt(loft, ribs[rib].section, static_cast<int>(i));
            half.AddQuad({rear[i]}, {rear[i + 1]}, {front[i + 1]}, {front[i]}, material);
        }
    }
    std::vector<Corner> rearCap, frontCap;
    // The rear cap runs backwards so that both caps turn the same way as the skin, which
    // FaceOutward relies on.
    for (Vec3 point : ribs.front().points) rearCap.insert(rearCap.begin(), {point});
    for (Vec3 point : ribs.back().points) frontCap.push_back({point});
    half.AddPolygon(rearCap);
    half.AddPolygon(frontCap);

    // The copy must be taken first, because Transform mirrors `half` itself.
    Geometry body = half;
    body.Append(half.Transform(Mat4(glm::mat3(-1, 0, 0, 0, 1, 0, 0, 0, 1))));
    return body.FaceOutward();
}

}  // namespace korvalen
