/*
 * Surrounds one half of the stadium with thick boxes and puts a scoring trigger in its goal.
 * Everything is laid out in the side's own space, with the middle of the field at z = 0 and the
 * goal line at halfLength, so the same code serves both ends. AddArenaColliders runs once for each
 * side, and only the home call adds the floor and roof.
 */
#include "arcade/arena/arena_colliders.h"

#include "arcade/match/goal.h"
#include "arcade/tags.h"
#include "client/arena/stadium/rim.h"
#include "engine/math/rotation.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace korvalen::arcade {

namespace {

// Far more than anything travels in a step.
constexpr float kThickness = 30;
constexpr float kFloorBounciness = 0.8F;
const Vec3 kFloodlightSize{14, 120, 14};

SceneObject& AddBox(SceneObject& side, const char* tag, const Vec3& least, const Vec3& most) {
    SceneObject& box = side.AddChild(tag);
    // The corners may come in either order on an axis. A mirrored flank swaps them on x, and the
    // absolute difference keeps the size positive.
    box.SetLocalPosition((least + most) / 2.0F);
    box.Add<RigidBody>(BodySettings{.tag = tag, .collider = Collider::Box(glm::abs(most - least))});
    return box;
}

// The floor reaches under both halves from the home side alone, so that nothing trips over a seam.
void AddFloorAndRoof(SceneObject& side, const StadiumShape& shape) {
    const Vec3 size(2 * (shape.halfWidth + kThickness), kThickness,
                    2 * (shape.halfLength + shape.goalDepth + kThickness));
    // Both boxes are centred on the middle of the field and cover its whole length. With a
    // thickness of 30, the floor fills -30 to 0 and the roof starts exactly at wallHeight.
    for (const float height : {-kThickness / 2, shape.wallHeight + kThickness / 2}) {
        side.AddChild(tag::kGround)
            .Add<RigidBody>(BodySettings{
                .tag = tag::kGround, .collider = Collider::Box(size, kUp * height), .bounciness = kFloorBounciness});
    }
}

// The straight walls are whole boxes; the corner follows the drawn rim, piece by piece.
void AddFlank(SceneObject& side, const StadiumShape& shape, float flank) {
    // Flank is -1 or 1, and flips x so that one set of measurements gives both the left and the
    // right walls.
    const Vec3 mirror(flank, 1, 1);
    const float outer = shape.halfWidth + kThickness, back = shape.halfLength + shape.goalDepth + kThickness;
    // Begins one thickness beyond the middle line, so the side walls of the two halves overlap
    // instead of meeting at a seam.
    AddBox(side, tag::kBounce, mirror * Vec3(shape.halfWidth, 0, -kThickness),
           mirror * Vec3(outer, shape.wallHeight, back));
    // The end wall beside the goal. It runs back past the net, so its inner face is also the
    // goal's side wall.
    AddBox(side, tag::kBounce, mirror * Vec3(shape.goalHalfWidth, 0, shape.halfLength),
           mirror * Vec3(outer, shape.wallHeight, back));

    const std::vector<RimPoint> rim = QuarterRim(shape);
    for (size_t index = 1; index < rim.size(); ++index) {
        const RimPoint &from = rim[index - 1], &to = rim[index];
        // Where the outward direction does not turn, the rim is straight and the whole boxes above
        // already cover it.
        if (glm::distance(from.outward, to.outward) < 0.01F) continue;

        SceneObject& wall = side.AddChild(tag::kBounce);
        wall.SetLocalPosition(mirror * (from.position + to.position) / 2.0F);
        wall.SetLocalRotation(LookRotation(mirror * (from.outward + to.outward)));
        // Twice the length of the piece, so neighbours overlap at the bends. The overhang falls
        // outside the curve of the corner, not on the field.
        const Vec3 size(2 * glm::distance(from.position, to.position), shape.wallHeight, kThickness);
        // The offset raises the box by half its height and pushes it out by half its thickness,
        // which leaves its inner face on the rim.
        wall.Add<RigidBody>(
            BodySettings{.tag = tag::kBounce, .collider = Collider::Box(size, size * Vec3(0, 0.5F, 0.5F))});
    }
}

SceneObject& AddGoal(SceneObject& side, const StadiumShape& shape, float scoringDepth, bool isAway) {
    const float post = shape.goalHalfWidth, net = shape.halfLength + shape.goalDepth;
    // Closes the wall above the goal's opening, from goalHeight up to wallHeight.
    AddBox(side, tag::kBounce, {-post, shape.goalHeight, shape.halfLength}, {post, shape.wallHeight, net + kThickness});
    AddBox(side, tag::kGoalBackWall, {-post, 0, net}, {post, shape.goalHeight, net + kThickness});

    // The trigger ends at the net and starts scoringDepth behind the goal line. With halfLength
    // 100, goalDepth 20 and scoringDepth 4 it is 16 deep, centred at 112, and covers 104 to 120.
    // scoringDepth must be less than goalDepth.
    const Vec3 size(2 * post, shape.goalHeight, shape.goalDepth - scoringDepth);
    SceneObject& goal = side.AddChild(tag::kGoal);
    goal.SetLocalPosition({0, size.y / 2, net - size.z / 2});
    goal.Add<RigidBody>(BodySettings{.tag = tag::kGoal, .collider = Collider::Box(size), .isTrigger = true});
    goal.Add<Goal>(isAway);
    return goal;
}

void MarkFloodlights(SceneObject& side) {
    for (const std::unique_ptr<SceneObject>& child : side.Children()) {
        // Found by name among the side's children, so the stadium must have been built before this
        // runs.
        if (child->Name() != "floodlight") continue;
        child->Add<RigidBody>(BodySettings{.tag = tag::kEnvironment,
                                           .collider = Collider::Box(kFloodlightSize),
                                           .isTrigger = true,
                                           .layers = tag::kArchLayer});
    }
}

}  // namespace

SceneObject& AddArenaColliders(SceneObject& side, const StadiumShape& shape, float scoringDepth, bool isAway) {
    if (!isAway) AddFloorAndRoof(side, shape);
    AddFlank(side, shape, -1);
    AddFlank(side, shape, 1);
    SceneObject& goal = AddGoal(side, shape, scoringDepth, isAway);
    MarkFloodlights(side);
    return goal;
}

}  // namespace korvalen::arcade
