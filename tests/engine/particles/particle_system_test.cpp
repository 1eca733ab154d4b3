/*
 * Runs particle systems frame by frame in a test scene and counts their particles. One test only
 * loads and plays the shipped effects, where an error thrown on the way is the failure.
 */
#include <gtest/gtest.h>

#include "engine/particles/effect.h"
#include "engine/test_scene.h"

namespace korvalen {
namespace {

struct ParticleSystemTest : testing::Test, TestScene {};

TEST_F(ParticleSystemTest, EveryShippedEffectLoads) {
    for (const std::string& name : assets.List("effects")) {
        if (name.ends_with(".json")) SpawnEffect(name, scene.Root());
    }
    RunFor(1);
}

TEST_F(ParticleSystemTest, AnEffectRemovesItselfOnlyAfterItsDelayedChildHasPlayed) {
    SceneObject& object = scene.Root().AddChild("effect");
    const Handle<ParticleSystem> parent = object.Add<ParticleSystem>(EmitterSettings{.burst = 3});
    // The child bursts 2 seconds in, so the counts are read just before and just after that
    // moment. The parent has no delay of its own, yet must wait for the child before it removes
    // the object.
    const Handle<ParticleSystem> child =
        object.AddChild("late").Add<ParticleSystem>(EmitterSettings{.delay = 2, .burst = 5});
    parent->destroysObjectWhenDone = true;
    RunFor(1.9F);
    EXPECT_EQ(child->ParticleCount(), 0U);
    RunFor(0.2F);
    EXPECT_EQ(child->ParticleCount(), 5U);
    RunFor(1.1F);
    EXPECT_FALSE(parent);
}

TEST_F(ParticleSystemTest, ATrackIsLeftOnlyWhileDrivingOnTheGround) {
    SceneObject& wheel = scene.Root().AddChild("wheel");
    ParticleSystem& track = wheel.Add<ParticleSystem>(
        EmitterSettings{.loops = true, .perDistance = 2, .look = EmitterSettings::Look::Track});
    const auto marksAfterMovingTo = [&](Vec3 place) {
        wheel.SetPosition(place);
        RunFrame();
        return track.ParticleCount();
    };
    // The first placing only sets the starting point. One unit further at 2 marks per unit gives
    // 2, and the later moves must add none, be it for a leap of 49 units, for height or for the
    // stop.
    EXPECT_EQ(marksAfterMovingTo({0, 0, 0}), 0U);
    EXPECT_EQ(marksAfterMovingTo({0, 0, 1}), 2U);
    EXPECT_EQ(marksAfterMovingTo({0, 0, 50}), 2U) << "put somewhere else";
    EXPECT_EQ(marksAfterMovingTo({0, 1, 51}), 2U) << "in the air";
    track.Stop();
    EXPECT_EQ(marksAfterMovingTo({0, 0, 52}), 2U) << "stopped";
}

}  // namespace
}  // namespace korvalen
