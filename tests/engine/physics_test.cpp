/*
 * Lets a ball loose along the forward axis against a wall or two triggers and records what the
 * collision and trigger events report.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/test_scene.h"

namespace korvalen {

namespace {

struct PhysicsTest : TestScene, testing::Test {
    PhysicsWorld& world = scene.Root().AddChild("physics").Add<PhysicsWorld>(0.0F);
    // Members are initialised in the order of their declaration, so the world is in the scene
    // before the ball is added.
    RigidBody& ball = Add(0, {.collider = Collider::Sphere(1), .motion = Motion::Dynamic, .mass = 2});

    RigidBody& Add(float z, const BodySettings& settings) {
        SceneObject& object = scene.Root().AddChild("body");
        object.SetPosition(kForward * z);
        return object.Add<RigidBody>(settings);
    }
};

TEST_F(PhysicsTest, AFastBodyBouncesOffAThinWallAndHearsOfItOnce) {
    Add(20, {.tag = "wall", .collider = Collider::Box({50, 50, 0.5F})});
    std::vector<Vec3> normals;
    ball.onCollisionEnter.Subscribe(ball, [&](const Collision& collision) { normals.push_back(collision.normal); });

    // An impulse of 1000 on a mass of 2 gives a speed of 500, nearly 8 units in a frame of 1/64
    // second. That is far more than the wall's thickness, so a check of end positions alone would
    // miss it.
    ball.AddImpulse(kForward * 1000.0F);
    RunFor(0.5F);
    EXPECT_LT(ball.Object().Position().z, 20);
    ASSERT_EQ(normals.size(), 1U);
    EXPECT_NEAR(normals[0].z, -1, 0.01F);
}

TEST_F(PhysicsTest, ATriggerStopsNothingAndMayBeDestroyedByItsHandler) {
    RigidBody& gate = Add(5, {.collider = Collider::Box(Vec3(2)), .isTrigger = true, .layers = 2});
    RigidBody& coin = Add(12, {.isTrigger = true});
    // The coin lies on the same line but is not in layer mask 2, so only the gate is found.
    EXPECT_EQ(world.BodiesBetween(Vec3(0), kForward * 20.0F, 2), std::vector{&gate});

    std::string heard;
    gate.onTriggerEnter.Subscribe(gate, [&](RigidBody&) { heard += "in "; });
    gate.onTriggerExit.Subscribe(gate, [&](RigidBody&) { heard += "out "; });
    coin.onTriggerEnter.Subscribe(coin, [&](RigidBody&) {
        heard += "coin";
        coin.Object().Destroy();
    });
    ball.SetVelocity(kForward * 10.0F);
    RunFor(2);
    EXPECT_EQ(heard, "in out coin");
    // Two seconds at speed 10 make 20 units, so neither trigger has slowed the ball.
    EXPECT_NEAR(ball.Position().z, 20, 0.3F);
}

}  // namespace

}  // namespace korvalen
