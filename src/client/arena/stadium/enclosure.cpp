/*
 * Makes the walls and the goal of one half of the pitch. Boards, handrail and glass follow a
 * quarter of the rim from the goal post to the halfway line and are then mirrored to the other
 * flank, which leaves the goal mouth open between them. They share the boards' measures, so that
 * the rail lies on the boards and the glass stands on their top edge. The goal is laid out
 * straight from the shape's measures.
 */
#include "client/arena/stadium/enclosure.h"

#include "client/arena/stadium/rim.h"
#include "engine/geometry/outline.h"
#include "engine/geometry/shapes.h"

namespace korvalen {
namespace {

constexpr float kBoardHeight = 1.7F;
constexpr float kBoardThickness = 0.8F;
constexpr float kPostRadius = 0.55F;
constexpr float kNetMesh = 1.25F;

std::vector<RimPoint> RimFromPost(const StadiumShape& shape) {
    std::vector<RimPoint> rim = QuarterRim(shape);
    rim.erase(rim.begin());
    return rim;
}

Geometry GoalHoop(const StadiumShape& shape, float z, float radius) {
    // The path is the middle of the tube, so it is pushed out by the radius to keep the goal's
    // full width and height clear inside.
    const Vec2 top(shape.goalHalfWidth + radius, shape.goalHeight + radius);
    const std::array<OutlinePoint, 4> corners{{{{-top.x, 0}}, {{-top.x, top.y}, 1.4F}, {top, 1.4F}, {{top.x, 0}}}};
    std::vector<Vec3> path;
    for (Vec2 point : RoundCorners(corners, false, 4)) path.emplace_back(point, z);
    return MakeTube(path, radius, radius, 10);
}

void AddNetPanel(Geometry& net, Vec3 origin, Vec3 across, Vec3 up) {
    // Rounded to whole meshes: a side of 9 gives 7.2 and so 7 meshes of about 1.29.
    const Vec2 meshes = glm::round(Vec2(glm::length(across), glm::length(up)) / kNetMesh);
    net.AddQuad({origin, {0, 0}}, {origin + up, {0, meshes.y}}, {origin + across + up, meshes},
                {origin + across, {meshes.x, 0}});
}

}  // namespace

Geometry MakeBoards(const StadiumShape& shape) {
    const Color foot = kWhite.Darker(0.25F);
    return BothFlanks(
        Sweep(RimFromPost(shape),
              {{0, 0, foot}, {0, kBoardHeight}, {kBoardThickness, kBoardHeight}, {kBoardThickness, 0, foot}}));
}

Geometry MakeHandrail(const StadiumShape& shape) {
    std::vector<Vec3> path;
    for (const RimPoint& place : RimFromPost(shape)) {
        const Vec3 point = place.At(kBoardThickness / 2, kBoardHeight);
        // The rim repeats a place when the corner starts right at the post, and a stretch without
        // length would give the tube no direction.
        if (path.empty() || glm::distance(path.back(), point) > 0.01F) path.push_back(point);
    }
    return BothFlanks(MakeTube(path, 0.3F, 0.3F, 6).Smooth(70));
}

Geometry MakeGlassWall(const StadiumShape& shape) {
    const std::vector<RimPoint> rim = RimFromPost(shape);
    const float top = std::min(shape.goalHeight, shape.wallHeight);
    Geometry wall = Sweep(rim, {{0, kBoardHeight, kWhite.WithAlpha(0.34F)}, {0, top, kWhite.WithAlpha(0.06F)}});
    wall.Append(Sweep(rim, {{0, top, kWhite.WithAlpha(0.7F)}, {0, top + 0.18F, kWhite.WithAlpha(0.7F)}}));
    return BothFlanks(wall);
}

Geometry MakeGoalFrame(const StadiumShape& shape) {
    // Set back by its radius, the front hoop touches the goal line without reaching over the
    // pitch.
    const float front = shape.halfLength + kPostRadius, back = shape.halfLength + shape.goalDepth;
    const float thin = kPostRadius / 2;
    const Vec2 corner(shape.goalHalfWidth - thin, shape.goalHeight);
    Geometry frame = BothFlanks(MakeTube(std::array{Vec3(corner, front), Vec3(corner, back)}, thin, thin, 8));
    frame.Append(GoalHoop(shape, front, kPostRadius));
    frame.Append(GoalHoop(shape, back, thin));
    return frame.Smooth();
}

Geometry MakeGoalNet(const StadiumShape& shape) {
    const Vec3 post(-shape.goalHalfWidth, 0, shape.halfLength);
    const Vec3 across = kRight * (2 * shape.goalHalfWidth), up = kUp * shape.goalHeight,
               deep = kForward * shape.goalDepth;
    Geometry net;
    AddNetPanel(net, post + deep, across, up);
    AddNetPanel(net, post, deep, up);
    AddNetPanel(net, post + across, deep, up);
    AddNetPanel(net, post + up, across, deep);
    return net;
}

}  // namespace korvalen
