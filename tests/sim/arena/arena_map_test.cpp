/*
 * Runs the shipped stadium in the physics scene and compares its colliders with ArenaShape, the
 * formula for where the pitch ends. Bodies are added to the scene, given a position and velocity,
 * and stepped; the tests then ask the shape, the contacts or a ray whether both descriptions
 * agree.
 */
#include "sim/arena/arena_map.h"

#include "lockstep/math/near.h"
#include "lockstep/math/rng_session.h"
#include "lockstep/physics/ray_cast.h"
#include "lockstep/physics/test_scene.h"
#include "sim/entities/game_layer.h"
#include "sim/scripted_match.h"
#include "sim/settings/level_settings.h"

namespace korvalen::sim {
namespace {

using lockstep::TestScene;

class Stadium : public testing::Test {
protected:
    TestScene::Object& AddBall(const Vector3& position) {
        // The radius of 1.5 returns in the tests below as the height of a ball that rests on the
        // ground.
        return scene.Add(lockstep::Shape::Sphere(1.5_fx), 1, "BallSkin", position);
    }

    const AssetDatabase& assets = ScriptedMatch::Assets();
    const ArenaMap& map = *assets.Find<ArenaMap>("StadiumMap");
    const ArenaShape& shape = map.Shape;
    TestScene scene{assets, map, assets.Find<lockstep::SimulationConfig>("Simulation")->Physics};
};

TEST_F(Stadium, NothingEscapesOrLeavesTheGroundHoweverWildlyCarsDrive) {
    const auto& ball = AddBall({0, 10, 0});
    std::vector<TestScene::Object*> cars;
    // The cars start in a row, 4 apart, with their centres at the height of 0.6 that they must
    // keep.
    for (int seat = 0; seat < 6; ++seat) {
        cars.push_back(&scene.Add(lockstep::Shape::Box({1.1_fx, 0.6_fx, 1.7_fx}), 6, "CarBody", {seat * 4, 0.6_fx, 0}));
    }

    // A fixed seed, so a failure comes back at the same tick.
    lockstep::RngSession random(1);
    for (int tick = 0; tick < 20'000; ++tick) {
        for (TestScene::Object* car : cars) {
            const Vector3 toBall = (ball.transform.Position - car->transform.Position).Flattened();
            car->transform.Rotation = Quaternion::Euler({0, random.Next(0, 360), 0});
            // Set anew in each tick, which undoes whatever the last collision did to the velocity:
            // the walls have to hold against a fresh push every time.
            car->body.Velocity = toBall.Normalized() * random.Next(0, 200);
        }
        scene.Step();
        ASSERT_TRUE(shape.Contains(ball.transform.Position)) << tick;
        for (const TestScene::Object* car : cars) {
            ASSERT_TRUE(shape.Contains(car->transform.Position)) << tick;
            ASSERT_LT(Abs(car->transform.Position.Y - 0.6_fx), 0.02_fx) << tick;
        }
    }
}

TEST_F(Stadium, ABallLeftAgainstTheBoardsRollsBackIntoPlay) {
    // How far in from both outer lines the centre of a ball lies that touches the rounded corner
    // at its middle. The centre is CornerRadius - 1.5 from the centre of the arc, and 0.7071 of
    // that along each axis. A radius of 10 would give 10 - 8.5 * 0.7071 = 3.99.
    const Fixed intoCorner = shape.CornerRadius - (shape.CornerRadius - 1.5_fx) * 0.7071_fx;
    const auto& inCorner = AddBall({shape.HalfWidth - intoCorner, 1.5_fx, shape.HalfLength - intoCorner});
    const auto& atSide = AddBall({1.5_fx - shape.HalfWidth, 1.5_fx, 0});
    // Neither ball was given a speed, so the map itself has to set them moving: more than 4 along
    // z from the corner, and 5.5 from the side.
    scene.Step(90);
    EXPECT_LT(inCorner.transform.Position.Z, shape.HalfLength - intoCorner - 4);
    EXPECT_GT(atSide.transform.Position.X, 7 - shape.HalfWidth);
}

TEST_F(Stadium, AShotScoresInTheLevelsGoalOnceTheWholeBallIsOverTheLine) {
    auto& ball = AddBall({});
    for (const auto& team : assets.Find<LevelSettings>("Stadium")->Teams) {
        const auto& goal = team.Goals.at(0);
        // Three in front of the goal and resting on the ground; the velocity below points back
        // into the goal.
        ball.transform.Position = goal.Position + goal.Rotation.Forward() * 3 + Vector3{0, 1.5_fx, 0};
        ball.body.Velocity = goal.Rotation.Forward() * -12;
        const auto isInGoal = [&] { return !scene.staticContacts.empty() && scene.staticContacts.back().IsTrigger; };
        // One step comes before the first question, as the contacts may still be those of the
        // previous goal.
        scene.Step();
        for (int tick = 0; tick < 60 && !isInGoal(); ++tick) scene.Step();

        ASSERT_TRUE(isInGoal());
        EXPECT_EQ(scene.staticContacts.back().ColliderId, goal.ID);
        // A ball of radius 1.5 is wholly past the line once its centre is 1.5 beyond it. The band
        // from 1.45 to 1.95 leaves room for the way covered in one step, and Abs serves the goals
        // at both ends.
        EXPECT_NEAR(Abs(ball.transform.Position.Z - goal.Position.Z).AsDouble(), 1.7, 0.25);
    }
}

TEST_F(Stadium, ItsWallsAreWhereItsShapeEnds) {
    const Vector3 origin{0, 1, 0};
    for (int degrees = 0; degrees < 360; ++degrees) {
        const Vector3 direction = Quaternion::Euler({0, degrees, 0}).Forward();
        // Only the wall layer is asked, so the ray cannot end on anything else.
        const auto hit = RayCast(map, origin, direction, 100, ToInt(EGameLayer::Wall));
        ASSERT_TRUE(hit) << degrees;
        // The wall and the formula may differ by less than 0.02 along the ray: just before the hit
        // is inside, just behind it outside.
        EXPECT_TRUE(shape.Contains(hit->Point - direction * 0.02_fx)) << degrees;
        EXPECT_FALSE(shape.Contains(hit->Point + direction * 0.02_fx)) << degrees;
    }
}

}  // namespace
}  // namespace korvalen::sim
