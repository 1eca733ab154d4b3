/*
 * Lays the ground out as one geometry in four materials: grass over the whole pitch, then painted
 * lines and goal areas that are made for the half at +z and turned round for the other. Lines
 * start as the part with positive x, are mirrored to the full width, and then get their arcs.
 * Paint lies slightly above the grass, so that the two don't compete for the same depth.
 */
#include "client/arena/stadium/pitch.h"

#include "client/arena/stadium/rim.h"
#include "engine/math/rotation.h"

namespace korvalen {
namespace {

constexpr int kStripes = 14;
constexpr int kColumns = 8;
constexpr float kLineWidth = 0.42F;
constexpr float kTouchlineInset = 1.3F;
constexpr float kPaintHeight = 0.02F;
constexpr int kArcSteps = 24;

// A level rectangle between two (x, z) corners.
Geometry Patch(Vec2 least, Vec2 most, float height = kPaintHeight) {
    Geometry patch;
    patch.AddQuad({{least.x, height, least.y}}, {{least.x, height, most.y}}, {{most.x, height, most.y}},
                  {{most.x, height, least.y}});
    return patch;
}

// A painted arc about a point on the long axis, clockwise from +z.
Geometry Arc(float centreZ, float radius, float width, float fromAngle, float toAngle) {
    // The points share one position and differ in direction, so the sweep bends the strip into a
    // ring; 0 degrees is +z and 90 is +x.
    std::vector<RimPoint> rim;
    for (int step = 0; step <= kArcSteps; ++step) {
        rim.push_back(
            {{0, 0, centreZ}, Euler(0, std::lerp(fromAngle, toAngle, 1.0F * step / kArcSteps), 0) * kForward});
    }
    return Sweep(rim, {{radius - width, kPaintHeight}, {radius, kPaintHeight}});
}

Geometry MakeGrass(const StadiumShape& shape) {
    const Vec2 half(shape.halfWidth, shape.halfLength);
    const Vec2 cell = half * 2.0F / Vec2(kColumns, kStripes);
    Geometry grass;
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        for (int column = 0; column < kColumns; ++column) {
            const Vec2 index(column, stripe);
            // A cell that is odd in both directions is darkened by 0.11 + 0.025 = 0.135.
            const float shade = 0.11F * static_cast<float>(stripe % 2) + 0.025F * static_cast<float>(column % 2);
            grass.Append(Patch(cell * index - half, cell * (index + 1.0F) - half, 0).Tint(kWhite.Darker(shade)));
        }
    }
    // The light falls off toward the stands.
    for (Triangle& triangle : grass.triangles) {
        for (Corner& corner : triangle.corners) {
            // Scaled to run from -1 to 1 on both axes, which darkens the middle of an edge by 0.1
            // and a corner of the grass by 0.2.
            const Vec2 place = Vec2(corner.position.x, corner.position.z) / half;
            corner.tint = corner.tint.Darker(0.1F * glm::dot(place, place));
        }
    }
    return grass;
}

// The lines of the half at +z.
Geometry MakeLines(const StadiumShape& shape) {
    const float end = shape.halfLength;
    const Vec2 box(shape.goalHalfWidth * 1.45F, end * 0.68F);
    const std::vector<RimPoint> rim = QuarterRim(shape);

    Geometry flank = Sweep(std::span(rim).subspan(1),
                           {{-kTouchlineInset - kLineWidth, kPaintHeight}, {-kTouchlineInset, kPaintHeight}});
    // Half a line wide, as the other end's lines add the other half.
    flank.Append(Patch({0, 0}, {shape.halfWidth - kTouchlineInset, kLineWidth / 2}));
    flank.Append(Patch({0, box.y}, {box.x, box.y + kLineWidth}));
    flank.Append(Patch({box.x - kLineWidth, box.y}, {box.x, end - kTouchlineInset - kLineWidth}));
    flank.Append(Patch({0, end - kLineWidth}, {shape.goalHalfWidth, end}));
    flank.Append(Patch({shape.goalHalfWidth, end * 0.87F - kLineWidth}, {shape.goalHalfWidth + kLineWidth, end}));
    flank.Append(Patch({0, end * 0.87F - kLineWidth}, {shape.goalHalfWidth, end * 0.87F}));

    Geometry lines = BothFlanks(flank);
    lines.Append(Arc(0, shape.halfWidth * 0.32F, kLineWidth, -90, 90));
    // With the width equal to the radius, the ring closes into a disc.
    lines.Append(Arc(0, 0.8F, 0.8F, -90, 90));
    lines.Append(Arc(box.y, shape.goalHalfWidth / 2, kLineWidth, 90, 270));
    return lines.UseMaterial(kLineMaterial);
}

Geometry MakeGoalArea(const StadiumShape& shape) {
    const float side = shape.goalHalfWidth, end = shape.halfLength;
    // Ends where the goal line starts, as two surfaces at the same height would flicker where they
    // overlap.
    Geometry area = Patch({-side, end * 0.87F}, {side, end - kLineWidth}).Tint(kWhite.Darker(0.08F));
    area.Append(Patch({-side, end}, {side, end + shape.goalDepth}).Tint(kWhite.Darker(0.35F)));
    return area;
}

}  // namespace

Geometry MakePitch(const StadiumShape& shape) {
    Geometry pitch = MakeGrass(shape);
    pitch.Append(MakeLines(shape));
    pitch.Append(AtOtherEnd(MakeLines(shape)));
    pitch.Append(MakeGoalArea(shape).UseMaterial(kFarTeamMaterial));
    pitch.Append(AtOtherEnd(MakeGoalArea(shape)).UseMaterial(kNearTeamMaterial));
    return pitch;
}

}  // namespace korvalen
