/*
 * Moves one object with tweens, sequences and an animator and reads its height after given times.
 * Most of the movements are linear and last one second, so a height shows directly how far a tween
 * has come. The scene's Tweens advance as its frames run.
 */
#include <gtest/gtest.h>

#include "base/data_node.h"
#include "engine/animation/animator.h"
#include "engine/test_scene.h"
#include "engine/tween/tweens.h"

namespace korvalen {
namespace {

struct TweenTest : testing::Test, TestScene {
    Tweens& tweens = scene.GetTweens();
    SceneObject& object = scene.Root().AddChild("object");

    // Being relative, it ends at the starting height plus the given one.
    Tween& Rise(float height) { return tween::MoveLocalY(object, height, 1).SetEase(Ease::Linear).SetRelative(); }
    float HeightAfter(float seconds) {
        RunFor(seconds);
        return object.LocalPosition().y;
    }
};

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
        const auto at = [index](int step) {
            return Evaluate(static_cast<Ease>(index), static_cast<float>(step) / 1000);
        };
        // Neighbouring samples lie 0.001 apart, so even the steep elastic and bouncing parts
        // change by less than 0.05.
        for (int step = 0; step < 1000; ++step) ASSERT_NEAR(at(step), at(step + 1), 0.05F) << index << " at " << step;
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5F), 0.75F);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7F), 1);
}

TEST_F(TweenTest, AnAuthoredCurveIsFollowedThroughItsKeysAndHoldsBeyondThem) {
    const EaseCurve curve =
        DataNode::Parse(R"([{"time": 0.5, "value": 1.5, "slope": 2}, {"time": 1, "value": 1}])", "curve")
            .As<EaseCurve>();
    EXPECT_FLOAT_EQ(curve.Evaluate(0.2F), 1.5F);
    // Halfway between the keys the mean is 1.25. The slope of 2 over a span of 0.5 adds 2 * 0.5 /
    // 8 = 0.125, and the second key's absent slope counts as zero.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.75F), 1.375F);
    EXPECT_FLOAT_EQ(curve.Evaluate(3), 1);

    Rise(4).SetEase(curve).SetDelay(1);
    EXPECT_FLOAT_EQ(HeightAfter(0.5F), 0);
    // After 1.75 seconds, 1 of them delay, the curve is at 0.75 and the height is 4 * 1.375 = 5.5.
    EXPECT_FLOAT_EQ(HeightAfter(1.25F), 5.5F);
    EXPECT_THROW(DataNode::Parse(R"([{"time": 1, "value": 0}, {"time": 1, "value": 1}])", "curve").As<EaseCurve>(),
                 DataError);
}

TEST_F(TweenTest, LoopsRestartTurnRoundOrAddUp) {
    const struct {
        Loop loop;
        float inSecondLoop;
        float atEnd;
    } cases[] = {{Loop::Restart, 11, 14}, {Loop::Yoyo, 13, 10}, {Loop::Incremental, 15, 18}};
    for (const auto& [loop, inSecondLoop, atEnd] : cases) {
        int completions = 0;
        Rise(4).SetDelay(1).SetLoops(2, loop).OnComplete([&] { ++completions; });
        // Set during the delay, so the tween must take its start from here and not from its
        // creation. A quarter into the second loop, the height is 10 + 1 on restart, 14 - 1 on the
        // way back and 14 + 1 when adding up.
        object.SetLocalPosition({0, 10, 0});
        EXPECT_FLOAT_EQ(HeightAfter(2.25F), inSecondLoop);
        EXPECT_FLOAT_EQ(HeightAfter(2), atEnd);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(tweens.Count(), 0U);
    }
}

TEST_F(TweenTest, AnIdPausesAndRestartsEvenAfterCompletion) {
    Rise(4).SetId("rise").KeepWhenComplete();
    RunFor(0.25F);
    tweens.Pause("rise");
    EXPECT_FLOAT_EQ(HeightAfter(1), 1);
    tweens.Play("rise");
    EXPECT_FLOAT_EQ(HeightAfter(2), 4);
    // The tween has completed and is found only because it was kept. It replays from its first
    // start, so half a second gives 2 and not 6.
    tweens.Restart("rise");
    EXPECT_FLOAT_EQ(HeightAfter(0.5F), 2);

    object.Destroy();
    RunFrame();
    EXPECT_EQ(tweens.Count(), 0U);
}

TEST_F(TweenTest, ALoopingSequencePlaysEveryStepAndCallInEachLoop) {
    std::string calls;
    // One loop lasts 3 seconds, as the joined scaling runs beside the first rise. At 2.5 seconds
    // the height is 4 - 1 = 3. At 3.25 the second loop has begun again from 0 and reached 1.
    tweens.NewSequence(scene.Root())
        .AppendCallback([&] { calls += '<'; })
        .Append(Rise(4))
        .Join(tween::Scale(object, 3, 0.5F))
        .AppendInterval(1)
        .Append(Rise(-2))
        .AppendCallback([&] { calls += '>'; })
        .SetLoops(Tween::kEndless);
    EXPECT_FLOAT_EQ(HeightAfter(0.5F), 2);
    EXPECT_FLOAT_EQ(object.LocalScale().x, 3);
    EXPECT_FLOAT_EQ(HeightAfter(2), 3);
    EXPECT_FLOAT_EQ(HeightAfter(0.75F), 1);
    EXPECT_EQ(calls, "<><");

    // The sequence belongs to the root, yet killing the tweens of the object it moves must stop
    // it, callbacks included.
    tweens.Kill(object);
    EXPECT_FLOAT_EQ(HeightAfter(5), 1);
    EXPECT_EQ(calls, "<><");
}

TEST_F(TweenTest, AnAnimatorHoldsATriggerUntilItsTransitionIsOpen) {
    auto& animator = object.Add<Animator>();
    animator
        .AddState(
            "drop",
            [&](Sequence& clip) { clip.Append(Rise(-1)).AppendCallback([&] { animator.SetBool("landed", true); }); })
        .AddState("hop", [&](Sequence& clip) { clip.Append(Rise(3)); })
        .AddState("rest")
        .AddTransition({.from = "drop", .to = "hop", .trigger = "hop", .condition = "landed"})
        .AddTransition({.from = "hop", .to = "rest"});
    // Set before "landed" is true, so the trigger has to be kept until the drop ends at -1. The
    // hop then rises by 3 to 2, and its transition to "rest" needs neither trigger nor condition.
    animator.SetTrigger("hop");
    EXPECT_FLOAT_EQ(HeightAfter(1), -1);
    EXPECT_FLOAT_EQ(HeightAfter(2), 2);
    EXPECT_EQ(animator.CurrentState(), "rest");
}

}  // namespace
}  // namespace korvalen
