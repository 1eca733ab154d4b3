/*
 * Steps a small scene of balls and cars over a floor and checks the motion against results worked
 * out by hand. The fixture owns the materials, the map and the scene; tests add colliders and
 * bodies, set velocities and read back positions and the contacts of the latest step. The expected
 * values fit 60 steps to a second, gravity of 20, a ball radius of 1.5 and a car of 2 by 1 by 4
 * with a mass of 10.
 */
#include "lockstep/assets/asset_types.h"
#include "lockstep/math/near.h"
#include "lockstep/physics/test_scene.h"

namespace korvalen::lockstep {
namespace {

// Keeps walls apart from the floor, which the fixture adds with default data.
constexpr int32_t kWall = 1;

AssetDatabase Materials() {
    AssetTypes types;
    types.Register<PhysicsMaterial>("Material");
    return {{DataNode::Parse(R"([{"Type": "Material", "Guid": "Hard", "Restitution": 1, "Friction": 1},
                                 {"Type": "Material", "Guid": "Rubber", "Restitution": 0.5, "Friction": 0},
                                 {"Type": "Material", "Guid": "Sprung", "Restitution": 1, "Friction": 0, "Spring": 8},
                                 {"Type": "Material", "Guid": "Felt", "Restitution": 0, "Friction": 0.5}])",
                             "materials.json")},
            types};
}

class PhysicsStep : public testing::Test {
protected:
    PhysicsStep() { AddCollider(HalfSpace{Vector3::Up(), 0}, {}); }

    void AddCollider(const decltype(StaticCollider::Solid)& solid, const StaticColliderData& data = {kWall}) {
        // Tests add colliders after the scene was built from the map, so the scene has to read
        // this very map and not a copy.
        map.Colliders.push_back({solid, data, assets.Find<PhysicsMaterial>("Hard")});
    }
    // Tests hold on to the returned reference while they add more bodies, so a later Add must not
    // move earlier ones.
    TestScene::Object& AddBall(const Vector3& position, std::string_view material = "Rubber") {
        return scene.Add(Shape::Sphere(1.5_fx), 1, material, position);
    }
    TestScene::Object& AddCar(Vector2 place) {
        // The centre is at half the car's height, so the car starts out resting on the floor.
        return scene.Add(Shape::Box({1, 0.5_fx, 2}), 10, "", Vector3::FromXZ(place, 0.5_fx));
    }

    // The scene is built from assets and map, so both have to stay declared before it.
    AssetDatabase assets = Materials();
    Map map;
    TestScene scene{assets, map, {.Gravity = {0, -20, 0}, .MaxSpeed = 300, .MinBounceSpeed = 2, .SeparationSpeed = 6}};
};

TEST_F(PhysicsStep, ADroppedBallBouncesLowerEachTimeAndThenLiesStill) {
    const auto& ball = AddBall({0, 11.5_fx, 0});
    while (ball.body.Velocity.Y <= 0) scene.Step();
    while (ball.body.Velocity.Y > 0) scene.Step();
    // Falling 10 units gives a speed of 20. Half of it is left after the bounce, which is enough
    // for a quarter of the height: 1.5 + 2.5 = 4.
    EXPECT_NEAR(ball.transform.Position.Y.AsDouble(), 1.5 + 10 * 0.5 * 0.5, 0.25);

    scene.Step(180);
    for (int tick = 0; tick < 10; ++tick) {
        scene.Step();
        // Compared exactly, since a ball at rest must not creep, and it still has to report its
        // contact with the floor.
        EXPECT_EQ(ball.transform.Position, (Vector3{0, 1.5_fx, 0}));
        EXPECT_EQ(scene.staticContacts.size(), 1u);
    }
}

TEST_F(PhysicsStep, FrictionStopsASlideAndSpinTurnsABall) {
    auto& ball = AddBall({0, 1.5_fx, 0}, "Felt");
    ball.body.Velocity = {10, 0, 0};
    // 0.7854 is a quarter of pi per second, so the 120 steps, or two seconds, turn the ball by 90
    // degrees. The friction of 0.5 slows the slide by 10 per second, so it ends after one second
    // and 5 units.
    ball.body.AngularVelocity = {0, 0.7854_fx, 0};
    scene.Step(120);
    EXPECT_TRUE(IsNear(ball.transform.Position, {5, 1.5_fx, 0}, 0.1_fx));
    EXPECT_TRUE(IsNear(ball.body.Velocity, {}));
    EXPECT_TRUE(IsNear(ball.transform.Rotation.Forward(), Vector3::Right(), 0.01_fx));
}

TEST_F(PhysicsStep, NothingPassesThroughAThinWallAtAnySpeed) {
    AddCollider(UprightBox{{0, 0, 10}, {50, 50, 0.01_fx}});
    auto& ball = AddBall({});
    auto& car = AddCar({});
    // Even at a speed of 20 a step covers a third of a unit, many times the wall's thickness of
    // 0.02.
    for (Fixed speed = 20; speed < 1000; speed += 37) {
        ball.transform.Position = {-5, 1.5_fx, 0};
        car.transform.Position = {5, 0.5_fx, 0};
        ball.body.Velocity = car.body.Velocity = {0, 0, speed};
        scene.Step(40);
        EXPECT_LT(ball.body.Velocity.Z, 0);
        // The near face is at 9.99 and the car reaches 2 forward, so it stops at 7.99 without a
        // bounce.
        EXPECT_TRUE(IsNear(car.transform.Position, {5, 0.5_fx, 7.99_fx}));
    }
}

TEST_F(PhysicsStep, AFastHitHasTheSameNormalAsASlowOne) {
    auto& ball = AddBall({});
    auto& car = AddCar({});
    for (const Fixed speed : {5, 40, 111, 290}) {
        ball.transform.Position = {0, 1.5_fx, 20};
        car.transform.Position = {0, 0.5_fx, 0};
        ball.body.Velocity = {0, 0, -speed};
        car.body.Velocity = {0, 0, speed};
        // The loop also ends once the ball has passed the middle, so a missed hit fails the
        // assertion below instead of running on forever.
        do scene.Step();
        while (scene.dynamicContacts.empty() && ball.transform.Position.Z > 0);
        ASSERT_EQ(scene.dynamicContacts.size(), 1u);
        // The ball's centre is 0.5 above the car's top edge, and 0.5 / 1.5 gives the 0.3333. The
        // rest of the unit normal is the root of 1 - 1/9, or 0.9428.
        EXPECT_TRUE(IsNear(scene.dynamicContacts[0].Normal, {0, -0.3333_fx, -0.9428_fx}, 0.01_fx));
        EXPECT_EQ(car.transform.Position.Y, 0.5_fx);
    }
}

TEST_F(PhysicsStep, AKickGivenInTheCallbackComesOnTopOfTheBounce) {
    auto& struck = AddCar({0, 4});
    auto& striker = AddCar({0, 0});
    striker.body.Velocity = {0, 0, 20};
    // The normal points from the struck car to the striker, hence the minus sign. 60 on a mass of
    // 10 adds a speed of 6 to the 10 that each car has after the hit. Counted before the bounce,
    // it would leave both at 13.
    scene.onDynamicContact = [&](Contact& contact) { struck.body.AddLinearImpulse(-contact.Normal * 60); };
    scene.Step();
    EXPECT_TRUE(IsNear(striker.body.Velocity, {0, 0, 10}, 0.01_fx));
    EXPECT_TRUE(IsNear(struck.body.Velocity, {0, 0, 16}, 0.01_fx));
}

TEST_F(PhysicsStep, SpringsPartEvenWhatMerelyRestsTogether) {
    map.Colliders.push_back({HalfSpace{{-1, 0, 0}, -10}, {kWall}, assets.Find<PhysicsMaterial>("Sprung")});
    // Ball, car and the pair of balls just touch, at 8.5 + 1.5 = 10, 9 + 1 = 10 and 3 apart, with
    // no speed towards each other.
    const auto& ball = AddBall({8.5_fx, 1.5_fx, 0});
    const auto& car = AddCar({9, 10});
    const auto& first = AddBall({0, 5, 0}, "Sprung");
    const auto& second = AddBall({0, 5, 3}, "Sprung");
    scene.Step();
    // The ball's rubber names no spring, and it leaves the wall at half the wall's 8. Two sprung
    // balls part at the full 8, and the car, which has no material, is not pushed at all.
    EXPECT_EQ(ball.body.Velocity.X, -4);
    EXPECT_EQ(car.body.Velocity.X, 0);
    EXPECT_EQ(second.body.Velocity.Z - first.body.Velocity.Z, 8);
}

TEST_F(PhysicsStep, CarsDrivenHeadOnGlancePastEachOther) {
    auto& northbound = AddCar({0, -5});
    auto& southbound = AddCar({0.3_fx, 5});
    for (int tick = 0; tick < 120; ++tick) {
        // Set anew in every step, as a car under power would keep pushing, so the two can only get
        // past by shifting sideways.
        northbound.body.Velocity = {0, 0, 16};
        southbound.body.Velocity = {0, 0, -16};
        scene.Step();
    }
    EXPECT_GT(northbound.transform.Position.Z, southbound.transform.Position.Z);
    // Cars are 2 wide, so they have ended up side by side and not inside each other.
    EXPECT_GT(southbound.transform.Position.X - northbound.transform.Position.X, 1.9_fx);
}

TEST_F(PhysicsStep, IgnoredContactsAndTriggersAreReportedButStopNothing) {
    AddCollider(UprightBox{{0, 0, 5}, {5, 5, 1}}, {.ColliderId = 7, .IsTrigger = true});
    const auto& parked = AddCar({0, 5});
    auto& ghost = AddCar({0, 0});
    ghost.body.Velocity = {0, 0, 10};
    // Setting the flag in the callback drops the response but keeps the contact in the list. After
    // 30 steps at 10 the ghost stands right inside the parked car.
    scene.onDynamicContact = [](Contact& contact) { contact.IsIgnored = true; };
    scene.Step(30);
    EXPECT_EQ(scene.dynamicContacts.size(), 1u);
    EXPECT_EQ(scene.staticContacts.back().ColliderId, 7);

    // Nothing sets IsIgnored from here on, so only the body's own trigger flag lets the ghost
    // through.
    scene.onDynamicContact = nullptr;
    ghost.body.IsTrigger = 1;
    scene.Step();
    EXPECT_TRUE(scene.dynamicContacts.at(0).IsTrigger);
    EXPECT_EQ(ghost.body.Velocity.Z, 10);
    EXPECT_EQ(parked.transform.Position, (Vector3{0, 0.5_fx, 5}));
}

TEST_F(PhysicsStep, OverlapsAreEasedOutSideways) {
    AddCollider(HalfSpace{{-1, 0, 0}, -11});
    const auto& first = AddCar({0, 0});
    const auto& second = AddCar({0.1_fx, 0});
    auto& turned = AddCar({10, 0});
    turned.transform.Rotation = Quaternion::LookRotation(Vector3::Right());

    scene.Step();
    // The wall is at 11 and the turned car reaches 2 along X, so it overlaps by 1. The separation
    // speed of 6 gives 0.1 a step, which brings it to 9.9 now and to 9 after ten steps.
    EXPECT_TRUE(IsNear(turned.transform.Position, {9.9_fx, 0.5_fx, 0}));
    scene.Step(30);
    EXPECT_TRUE(IsNear(turned.transform.Position, {9, 0.5_fx, 0}));
    // The cars overlap by 1.9 in X and each gives way by half of that. The overlap in height is
    // only 1, yet neither is lifted.
    EXPECT_TRUE(IsNear(first.transform.Position, {-0.95_fx, 0.5_fx, 0}));
    EXPECT_TRUE(IsNear(second.transform.Position, {1.05_fx, 0.5_fx, 0}));
}

TEST_F(PhysicsStep, ACarDrivenIntoAWallSlidesAlongItInUnbrokenContact) {
    AddCollider(HalfSpace{{-1, 0, 0}, -10});
    // The bend has its centre at z = 10 and a radius of 10, so it takes over from the wall at x =
    // 10 without a gap.
    AddCollider(RoundCorner{{0, 10}, {1, 1}, 10});
    auto& car = AddCar({8, 0});
    const Vector3 heading{0.6_fx, 0, 0.8_fx};
    car.transform.Rotation = Quaternion::LookRotation(heading);
    for (int tick = 0; tick < 240; ++tick) {
        const Vector3 before = car.transform.Position;
        car.body.Velocity = heading * 17;
        scene.Step();
        // At this heading the car reaches 2 * 0.6 + 1 * 0.8 = 2 along X, so it touches the wall
        // from the first step. The last contact has to be the wall's in every step, across the
        // joint as well.
        ASSERT_EQ(scene.staticContacts.back().Layer, kWall) << tick;
        ASSERT_GE(car.transform.Position.Z, before.Z - 0.01_fx) << tick;
        ASSERT_EQ(car.transform.Position.Y, 0.5_fx);
    }
    // Past z = 10 the car is in the bend, so it has not caught on the joint.
    EXPECT_GT(car.transform.Position.Z, 15);
}

}  // namespace
}  // namespace korvalen::lockstep
