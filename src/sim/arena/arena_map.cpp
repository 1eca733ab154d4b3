/*
 * Builds the arena's static colliders from its measurements. Read takes the shape and the goal ids
 * from the data, and Link then turns them into a floor, a ceiling, side walls and, for each end,
 * rounded corners, wall pieces around the goal mouth, a net and a scoring zone. The helpers build
 * one end or side and are mirrored by a sign of -1 or 1.
 */
#include "sim/arena/arena_map.h"

#include "base/data_node.h"
#include "lockstep/assets/asset_database.h"
#include "lockstep/physics/physics_material.h"
#include "sim/entities/game_layer.h"

namespace korvalen::sim {
namespace {

using lockstep::Fixed;
using lockstep::HalfSpace;
using lockstep::PhysicsMaterial;
using lockstep::StaticCollider;
using lockstep::UprightBox;
using lockstep::Vector3;

using Solid = decltype(StaticCollider::Solid);

// How far the boxes continue where nothing can see or touch them, so that their other faces never come into play.
constexpr Fixed kOverhang = 10;

// The corners may come in either order: from x 3 to x 1, half is -1, the centre 3 - 1 = 2 and the
// extent 1. EndWall relies on this for the mirrored pieces.
UprightBox BoxBetween(const Vector3& corner, const Vector3& opposite) {
    const Vector3 half = (opposite - corner) / 2;
    return {corner + half, {Abs(half.X), Abs(half.Y), Abs(half.Z)}};
}

StaticCollider Surface(const Solid& solid, EGameLayer layer, const PhysicsMaterial& material) {
    return {solid, {.Layer = ToInt(layer)}, &material};
}

// In what follows, `side` is the sign of x and `end` the sign of z.

Solid SideWall(const ArenaShape& shape, Fixed side) {
    // A half space is given by its inward normal and its offset along that normal. With side 1 and
    // HalfWidth 20, -x >= -20 leaves the arena at x <= 20.
    return HalfSpace{{-side, 0, 0}, -shape.HalfWidth};
}

Solid Corner(const ArenaShape& shape, Fixed side, Fixed end) {
    // The axis lies one radius in from both walls, so that the arc meets them smoothly: HalfWidth
    // 20 and radius 5 put it at x 15 or -15.
    const lockstep::Vector2 axis{side * (shape.HalfWidth - shape.CornerRadius),
                                 end * (shape.HalfLength - shape.CornerRadius)};
    return lockstep::RoundCorner{axis, {side, end}, shape.CornerRadius};
}

// The piece of an end wall between two x and above a height. It is as deep as the goal, whose sides and roof it forms.
Solid EndWall(const ArenaShape& shape, Fixed end, Fixed fromX, Fixed toX, Fixed bottom) {
    // With HalfLength 30 and GoalDepth 4, the box runs from z 30 to 30 + 4 + 10 = 44.
    const Fixed back = shape.HalfLength + shape.GoalDepth + kOverhang;
    return BoxBetween({fromX, bottom, end * shape.HalfLength}, {toX, shape.WallHeight + kOverhang, end * back});
}

Solid BehindGoalLine(const ArenaShape& shape, Fixed end, Fixed depth) {
    return HalfSpace{{0, 0, -end}, -(shape.HalfLength + depth)};
}

}  // namespace

// Appends to Colliders, so a second call on the same map would add every surface again.
void ArenaMap::Link(const lockstep::AssetDatabase& database, const DataNode& source) {
    const DataNode materials = source["Materials"];
    const auto& floor = database.Require<PhysicsMaterial>(materials["Floor"]);
    const auto& wall = database.Require<PhysicsMaterial>(materials["Wall"]);
    const auto& net = database.Require<PhysicsMaterial>(materials["Net"]);
    const auto addWall = [&](const Solid& solid) { Colliders.push_back(Surface(solid, EGameLayer::Wall, wall)); };

    Colliders.push_back(Surface(HalfSpace{Vector3::Up(), 0}, EGameLayer::Floor, floor));
    Colliders.push_back(Surface(HalfSpace{-Vector3::Up(), -Shape.WallHeight}, EGameLayer::Wall, net));
    for (const int side : {-1, 1}) addWall(SideWall(Shape, side));

    for (const int end : {-1, 1}) {
        for (const int side : {-1, 1}) {
            addWall(Corner(Shape, side, end));
            // From the goal post out past the side wall, and from below the floor, which leaves no
            // gap beside the goal.
            addWall(EndWall(Shape, end, side * Shape.GoalHalfWidth, side * (Shape.HalfWidth + kOverhang), -kOverhang));
        }
        addWall(EndWall(Shape, end, -Shape.GoalHalfWidth, Shape.GoalHalfWidth, Shape.GoalHeight));
        // The net's plane spans the whole width, but the end walls stand in front of it except at
        // the goal mouth.
        Colliders.push_back(Surface(BehindGoalLine(Shape, end, Shape.GoalDepth), EGameLayer::Wall, net));
        Colliders.push_back({BehindGoalLine(Shape, end, Shape.ScoringDepth),
                             {ToInt(EGameLayer::Goal), GoalIds[end < 0 ? 0 : 1], true}});
    }
}

void Read(const DataNode& node, ArenaMap& map) {
    node.Get("Shape", map.Shape);
    const std::vector<DataNode> goalIds = node["GoalIds"].Elements(2);
    map.GoalIds = {goalIds[0].AsInt(), goalIds[1].AsInt()};
    // Equal ids would make it impossible to tell from a collider's id which end was scored at.
    goalIds[1].Require(map.GoalIds[0] != map.GoalIds[1], "must differ from the other goal's id");
}

}  // namespace korvalen::sim
