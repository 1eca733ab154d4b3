/*
 * Runs single leaf nodes on the still frame of BotRig and checks their status and what they leave
 * in the input, the car or the blackboard. RunNode builds a new node for one update; where a node
 * has to remember something between ticks, a test keeps the one from Build. The input is not
 * cleared between updates unless a test does it, and time passes only as nodes count it.
 */
#include <gmock/gmock.h>

#include "lockstep/math/trigonometry.h"
#include "sim/bots/bot_rig.h"
#include "sim/settings/level_settings.h"
#include "support/log_capture.h"

namespace korvalen::sim {
namespace {

using enum BTStatus;

// From 0 to 180.
Fixed AngleInDegrees(const Vector3& a, const Vector3& b) {
    const Vector3 first = a.Normalized();
    const Vector3 second = b.Normalized();
    // A magnitude is never negative, so Atan2 stays in the upper half: equal directions give 0,
    // perpendicular ones Atan2(1, 0) = 90, opposite ones 180.
    return ToDegrees(Atan2(Cross(first, second).Magnitude(), Dot(first, second)));
}

class LeafTest : public testing::Test, protected BotRig {
protected:
    // Whether the stick points along (x, z), at the given length.
    bool StickIs(Fixed x, Fixed z, Fixed length = 1) const {
        // Any point in the right direction will do: (3, 4) at length 0.5 stands for a stick at
        // (0.3, 0.4).
        return Distance(input.Movement, Vector2{x, z}.Normalized() * length) < 0.002_fx;
    }

    // How many ticks the node takes to finish.
    int TicksOf(const BTNode& node) {
        int ticks = 1;
        // The input is cleared only after a tick that is still Running, so the caller sees what
        // the last tick pressed. A node that never ends gives 1000.
        for (; ticks < 1000 && node.Update(Params()) == Running; ++ticks) input = {};
        return ticks;
    }
};

TEST_F(LeafTest, ConditionsJudgeThePitch) {
    // With the car at the origin the ball is 13 away, or 12 with ZeroY, from 5, 12 and 13.
    ball.Transform.Position = {0, 5, 12};
    // The speed of 5 comes from 3 and -4 alone, without the 20 upwards. Facing by velocity is a
    // plain dot product, not a cosine: 12 * -4 = -48.
    ball.Body.Velocity = {3, 20, -4};
    // A destination at x = 5 is equally far from both cars, and a tie still counts as closest; at
    // 5.1 the team mate is nearer.
    teamMate.Transform.Position = {10, 0, 0};
    // The ball at z = 12 is (40 - 12) / 80 = 0.35 of the way from home to away, and 0.65 with the
    // goals swapped.
    blackboard.HomeGoalTransform.Position = {0, 0, 40};
    blackboard.AwayGoalTransform.Position = {0, 0, -40};

    // The closer target is judged without height: both are 3 away, so A wins only with a
    // threshold. BTCheckDistance takes 2.0001 for 2, while BTCompareFP is exact.
    struct Case {
        std::string_view node;
        std::string_view fields;
        // Failure also stands for a value that cannot be had. The distance to the opponent, who is
        // not set, fails even against "at least 0", and so does "Role" read as a fixed-point
        // number.
        BTStatus expected;
    };
    // clang-format off
    const Case cases[] = {
        {"BTCheckCloserTo", R"("Source": [0, 5, 0], "TargetA": [3, 9, 0], "TargetB": [0, 0, 3])", Failure},
        {"BTCheckCloserTo", R"("Source": [0, 5, 0], "TargetA": [3, 99, 0], "TargetB": [0, 0, 3], "Threshold": 0.001)", Success},
        {"BTCheckDistance", R"("Source": "Player", "Target": "Ball", "Operation": "EqualTo", "Distance": 13)", Success},
        {"BTCheckDistance", R"("Source": "Player", "Target": "Ball", "Operation": "EqualTo", "Distance": 12, "ZeroY": true)", Success},
        {"BTCheckDistance", R"("Source": "Player", "Target": [0, 0, 2.0001], "Operation": "NotEqualTo", "Distance": 2)", Failure},
        {"BTCheckDistance", R"("Source": "Player", "Target": "Opponent", "Operation": "GreaterThanOrEqualTo", "Distance": 0)", Failure},
        {"BTCheckFacing", R"("Source": "Player", "Target": "Ball", "Operation": "EqualTo", "Dot": 1)", Success},
        {"BTCheckFacing", R"("Source": "Player", "Target": "Player", "Operation": "EqualTo", "Dot": 0)", Success},
        {"BTCheckFacing", R"("Source": {"Position": [9, 0, 0], "Rotation": [0, 90, 0]}, "Target": "Player", "Operation": "LessThan", "Dot": -0.99)", Success},
        {"BTCheckFieldPosition", R"("Transform": "Ball", "HomeGoal": "HomeGoalTransform", "AwayGoal": "AwayGoalTransform", "MinPercent": 0.3, "MaxPercent": 0.4)", Success},
        {"BTCheckFieldPosition", R"("Transform": "Ball", "HomeGoal": "AwayGoalTransform", "AwayGoal": "HomeGoalTransform", "MinPercent": 0.3, "MaxPercent": 0.4)", Failure},
        {"BTCheckFieldPosition", R"("Transform": "Player", "HomeGoal": "Player", "AwayGoal": "Player", "MinPercent": 0, "MaxPercent": 1)", Failure},
        {"BTCheckGameState", R"("GameplayState": "None")", Failure},
        {"BTCheckIsClosestOfTeam", R"("Destination": [5, 0, 30])", Success},
        {"BTCheckIsClosestOfTeam", R"("Destination": [5.1, 0, 30])", Failure},
        {"BTCheckRandom", R"("Chance": 1)", Success},
        {"BTCheckRandom", R"("Chance": 0)", Failure},
        {"BTCheckSpeed", R"("Source": "Ball", "Operation": "EqualTo", "Speed": 5)", Success},
        {"BTCheckSpeed", R"("Source": "Opponent", "Operation": "LessThan", "Speed": 5)", Failure},
        {"BTCheckVelocityFacing", R"("Source": "Ball", "ReferencePosition": [0, 5, 0], "Operation": "EqualTo", "Dot": -48)", Success},
        {"BTCompareFP", R"("A": 2.0001, "Operation": "EqualTo", "B": 2)", Failure},
        {"BTCompareFP", R"("A": "Role", "Operation": "EqualTo", "B": 0)", Failure},
        {"BTCompareInt", R"("A": "Role", "Operation": "LessThanOrEqualTo", "B": 0)", Success},
        {"BTCompareVector3", R"("A": "Ball", "Operation": "GreaterThan", "B": [9, 4, 99], "Axis": 1)", Success},
        {"BTCompareVector3", R"("A": "Ball", "Operation": "EqualTo", "B": [9, 4, 99], "Axis": 7)", Success},
    };
    // clang-format on
    for (const Case& test : cases)
        EXPECT_EQ(RunNode(test.node, test.fields), test.expected) << test.node << test.fields;
}

TEST_F(LeafTest, AHandleThatNamesNoLiveBodyHasNoValue) {
    const EntityRef live = opponent.Ref;
    // The first has the right index but a version that isn't alive; the second is a live entity,
    // but a level and not a body.
    for (const EntityRef ref : {EntityRef{live.Index, live.Version + 1, live.Type}, frame.GetLevel()->Ref}) {
        blackboard.Opponent = ref;
        EXPECT_EQ(RunNode("BTGoto", R"("Target": "Opponent")"), Failure);
        EXPECT_EQ(RunNode("BTGotoEntity", R"("TargetEntity": "Opponent")"), Failure);
    }
}

TEST_F(LeafTest, DrivingHoldsTheStickUntilTheCarIsNearEnough) {
    // Exactly 2 away on the ground, which is near enough; the height of 9 is left out.
    EXPECT_EQ(RunNode("BTGoto", R"("Target": [0, 9, 2], "Distance": 2)"), Success);
    EXPECT_EQ(input.Movement, Vector2());
    EXPECT_EQ(RunNode("BTGotoPosition", R"("Target": [3, 9, 4], "SuccessDistance": 2, "UseIdleSpeed": true)"), Running);
    EXPECT_TRUE(StickIs(3, 4, 0.5_fx));

    // A twelfth of the way from the heading to the target.
    RunNode("BTGoto", R"("Target": [20, 0, 0], "RotationSpeed": 5)");
    // The way to the target is not shortened to length 1 before it is mixed in: 11/12 of (0, 1)
    // and 1/12 of (20, 0) point along (20, 11).
    EXPECT_TRUE(StickIs(20, 11));
}

TEST_F(LeafTest, AChaserLeadsOnlyATargetThatMovesAlongItsOwnLine) {
    constexpr std::string_view kChase = R"("TargetEntity": "Ball", "LookAhead": 4)";
    ball.Transform.Position = {0, 3, 10};
    ball.Body.Velocity = {7, 1, 0};
    car.Body.Velocity = {0, 0, 9};
    RunNode("BTGotoEntity", kChase);
    // The car drives across the ball's line, so it steers at the ball itself.
    EXPECT_TRUE(StickIs(0, 10));
    car.Body.Velocity = {-9, 0, 0};
    RunNode("BTGotoEntity", kChase);
    // Now both move along x. Opposite directions count too, and the lead is the LookAhead of 4 in
    // the ball's direction, whatever its speed of 7.
    EXPECT_TRUE(StickIs(4, 10));
}

TEST_F(LeafTest, ACarBesideItsTargetKeepsItsSideWithinTheThreshold) {
    // Equal ratios leave nothing to chance, so the point to drive to is 2 to one side of the
    // target.
    const auto node =
        Build("BTGotoParallel", R"("Target": [0, 0, 10], "MinRatio": 2, "MaxRatio": 2, "LeftRightThreshold": 5)");
    // The order matters, as the node remembers its side. At -1 and at 4 the car has crossed over
    // by less than 5 and keeps the old side; at -6 it changes.
    for (const auto& [x, goalX] : {std::pair{3, 2}, {-1, 2}, {-6, -2}, {4, -2}}) {
        car.Transform.Position.X = x;
        node->Update(Params());
        EXPECT_TRUE(StickIs(goalX - x, 10)) << x;
    }
}

TEST_F(LeafTest, AnInaccurateStrikerKeepsOneMissForAWholeRun) {
    RunNode("BTGotoAimAt", R"("Target": [0, 3, 10], "AimTarget": [9, 0, 10], "Offset": 4, "ParallelOffset": 4)");
    // The point lies 4 behind the target as seen from the aim, which is at x = 9, hence x = -4.
    EXPECT_TRUE(StickIs(-4, 10));

    const auto node = Build("BTGotoAimAt", R"("Target": [0, 3, 10], "AimTarget": [0, 0, 40], "Offset": 4,
                                              "ParallelOffset": 4, "AIAccuracy": 0.5)");
    Fixed widest;
    for (int run = 0; run < 50; ++run) {
        // The abort ends the run, so the next update draws a new miss; the update after that must
        // repeat it.
        node->Abort(Params());
        node->Update(Params());
        const Vector2 first = input.Movement;
        node->Update(Params());
        ASSERT_EQ(input.Movement, first);
        widest = Max(widest, Abs(8 * first.X / first.Y));
    }
    // The widest of 50 misses must lie between 1.79 and 2.01, so one that is missing, too small or
    // too large would be noticed.
    EXPECT_NEAR(widest.AsDouble(), 1.9, 0.11);
}

TEST_F(LeafTest, LookingTurnsTheCarWithoutTheStick) {
    // A quarter turn that takes more than 10 ticks, so the car turns bit by bit and does not snap
    // round.
    EXPECT_GT(TicksOf(*Build("BTLookAt", R"("Target": [5, 9, 0], "RotationSpeed": 10, "AngleInDeg": 2)")), 10);
    EXPECT_LT(AngleInDegrees(car.Transform.Rotation.Forward(), Vector3::Right()), 2.1_fx);
    EXPECT_EQ(input.Movement, Vector2());
}

TEST_F(LeafTest, ADashWaitsUntilItIsReadyAndStraysByTheInaccuracy) {
    // Empties the dash and keeps the full value to put back later.
    const Fixed ready = std::exchange(car.Fields.DashTime, 0);
    EXPECT_EQ(RunNode("BTDash", ""), Running);
    EXPECT_EQ(RunNode("BTDash", R"("FailOnError": true)"), Failure);
    EXPECT_FALSE(input.Dash);

    car.Fields.DashTime = ready;
    Fixed widest;
    for (int run = 0; run < 50; ++run) {
        input = {};
        ASSERT_EQ(RunNode("BTDash", R"("JitterDegrees": 20, "AIAccuracy": 0.25)"), Success);
        widest = Max(widest, AngleInDegrees(Vector3::FromXZ(input.Movement), Vector3::Forward()));
    }
    // An accuracy of 0.25 leaves 20 * 0.75 = 15 degrees at most, and the widest of 50 draws should
    // come close to that.
    EXPECT_NEAR(widest.AsDouble(), 14, 1.1);
    // The last run left its dash pressed in the input, and pressing it again counts as an error.
    EXPECT_EQ(RunNode("BTDash", R"("FailOnError": true)"), Failure);
}

TEST_F(LeafTest, NitroWaitsForItsReserveAndPlansNoMoreThanThat) {
    const auto node = Build("BTNitro", R"("MinNitroLevel": 0.4, "RandomTimeMin": 1, "RandomTimeMax": 2)");
    // An empty reserve fails at once, while one below the minimum of 0.4, as 0.3 is next, waits
    // without pressing.
    EXPECT_EQ(node->Update(Params()), Failure);
    car.Fields.NitroTime = 0.3_fx;
    EXPECT_EQ(node->Update(Params()), Running);
    EXPECT_FALSE(input.Nitro);
    car.Fields.NitroTime = 30 * frame.DeltaTime();
    // The node would plan 1 to 2 seconds but has only 30 ticks of reserve. Nothing uses that up on
    // a still frame, so the 30 come from the plan.
    EXPECT_EQ(TicksOf(*node), 30);
    EXPECT_TRUE(input.Nitro);
}

TEST_F(LeafTest, AWaitAddsItsFixedAndRandomPartsEachTime) {
    // Three ticks from the blackboard and 0.11 seconds, or 6.6 ticks at 60 a second, make 9.6, so
    // the wait ends on the tenth.
    blackboard.DashTime = 3 * frame.DeltaTime();
    const auto node =
        Build("BTWait", R"("WaitTimeInSec": "DashTime", "WaitTimeInSecMin": 0.11, "WaitTimeInSecMax": 0.11)");
    EXPECT_EQ(TicksOf(*node), 10);
    // The finished wait has to start afresh, not end at once.
    EXPECT_EQ(TicksOf(*node), 10);
    EXPECT_EQ(TicksOf(*Build("BTWait", "")), 1);
}

TEST_F(LeafTest, DisablingMovementStopsTheCarAndNeverShortensAStun) {
    car.Body.Velocity = {1, 2, 3};
    RunNode("BTDisableCarMovement", R"("Time": 2)");
    // The shorter time comes second, so simply overwriting the value would leave 1.
    RunNode("BTDisableCarMovement", R"("Time": 1)");
    EXPECT_EQ(car.Body.Velocity, Vector3());
    EXPECT_EQ(car.Fields.MoveDisabledTime, 2);
}

TEST_F(LeafTest, OnlyACarOfTheOtherTeamBecomesTheOpponent) {
    for (const std::string_view fields :
         {R"("Heuristic": "Random")", R"("Heuristic": "Closest", "Reference": "Player")"}) {
        // Emptied for each heuristic, so that the second cannot pass on what the first one found.
        blackboard.Opponent = {};
        opponent.Fields.TeamID = car.Fields.TeamID + 1;
        EXPECT_EQ(RunNode("BTSelectOpponent", fields), Success);
        opponent.Fields.TeamID = car.Fields.TeamID;
        EXPECT_EQ(RunNode("BTSelectOpponent", fields), Failure);
        // A failed search leaves the earlier choice in place.
        EXPECT_EQ(blackboard.Opponent, opponent.Ref);
    }
}

TEST_F(LeafTest, ARandomPositionLiesAlongItsLineAndCanBeKeptOnThePitch) {
    // The options are pasted behind the last field, so they have to begin with a comma.
    const auto pick = [&](std::string_view options) {
        RunNode("BTSetRandomPosition", fmt::format(R"("RandomPosition": "RandomPosition", "ReferenceStart": [0, 7, 0],
                                                  "ReferenceEnd": [5, 1, 0], "Z_OffsetMinMax": [500, 500]{})",
                                                   options));
        return blackboard.RandomPosition;
    };
    const Vector3 besideWall{frame.Settings().Level.Extents.X - 1, 0, 0};
    // The offset is counted from the start along the line towards the end, which is the x axis
    // here. It may go far past the end at 5, and the heights of 7 and 1 are dropped.
    EXPECT_EQ(pick(""), (Vector3{500, 0, 0}));
    EXPECT_EQ(pick(R"(, "UseLevelBounds": true)"), besideWall);
    // The ray meets a real wall, so its point may be off by a little, unlike the one from the
    // bounds.
    EXPECT_LT(Distance(pick(R"(, "UseRaycast": true)"), besideWall), 0.01_fx);
}

TEST_F(LeafTest, ValuesAreWrittenThroughKeysAndNeverIntoConstants) {
    RunNode("BTSetInt", R"("Source": 2, "Destination": "Role")");
    EXPECT_EQ(blackboard.Role, BehaviourRole::Attacker2);
    RunNode("MultiplyFP", R"("ValueA": 1.5, "ValueB": 4, "Destination": "MoveSpeed")");
    // A ball is not a number, so nothing is written and the 1.5 * 4 = 6 from before remains.
    EXPECT_EQ(RunNode("MultiplyFP", R"("ValueA": "Ball", "ValueB": 4, "Destination": "MoveSpeed")"), Failure);
    EXPECT_EQ(blackboard.MoveSpeed, 6);
    // An accuracy of 0.5 lies halfway between the two pairs: the lower end from 0 to 6 is 3, the
    // upper end from 4 to 2 is 3 as well, and nothing is left to chance.
    RunNode("SetRandomFP",
            R"("Min0": 0, "Min1": 6, "Max0": 4, "Max1": 2, "AIAccuracy": 0.5, "Destination": "IdleSpeed")");
    EXPECT_EQ(blackboard.IdleSpeed, 3);
    // Writing to a key that names an entity moves the entity itself. Without an end the position
    // is just the start.
    RunNode("BTSetRandomPosition", R"("RandomPosition": "Ball", "ReferenceStart": [4, 0, 5])");
    EXPECT_EQ(ball.Transform.Position, (Vector3{4, 0, 5}));

    const LogCapture log;
    // The constant 3 cannot take the value; the node still succeeds, and only the log tells of it.
    EXPECT_EQ(RunNode("BTSetInt", R"("Source": 2, "Destination": 3)"), Success);
    EXPECT_TRUE(log.Contains("Setting non-shared values is not supported for 'Player'"));
}

}  // namespace
}  // namespace korvalen::sim
