/*
 * Checks how cars and the ball move and collide, mostly by writing the state a rule depends on
 * straight into the car or ball and then running a single step. Input goes through a whole tick,
 * while contacts are raised as signals without the physics, so their normal and number are exact.
 * Expected speeds are worked out from the loaded settings, not written as numbers, and so survive
 * a change of balance. Raised events pile up over the ticks of a test, so their counts cover
 * everything since the match began.
 */
#include <gtest/gtest.h>

#include "sim/scripted_match.h"
#include "sim/settings/ball_settings.h"
#include "sim/settings/car_settings.h"
#include "sim/settings/game_settings.h"
#include "sim/systems/collision_info.h"

namespace korvalen::sim {
namespace {

// A match just kicked off, seen from seat 0.
class Driving : public testing::Test {
protected:
    Driving() : match("GameplayTeams3vs3") { match.TickUntil(EGameplayState::Game); }

    Car& Own() { return match.CarOf(0); }
    const CarSettings& Settings() { return Own().Settings(match.frame); }

    void Drive(const Input& input) {
        // The input stays held after this tick, until the next Hold for the seat replaces it.
        match.Hold(0, input);
        match.Tick();
    }

    // Reports a contact along x as the physics would, and tells whether the rules ignored it.
    bool Touch(BodyEntity& first, BodyEntity& second) {
        // The rules write IsIgnored back through CollisionInfo, so this contact has to outlive the
        // signal.
        lockstep::Contact contact{.Normal = {1, 0, 0}};
        match.frame.Raise(&ISignalOnCollisionDynamic::OnCollisionDynamic,
                          DynamicCollisionInfo{CollisionInfo(contact), first, second});
        return contact.IsIgnored;
    }

    void Touch(BodyEntity& entity, EGameLayer layer, lockstep::Contact contact = {}) {
        const lockstep::StaticColliderData collider{.Layer = ToInt(layer)};
        match.frame.Raise(&ISignalOnCollisionStatic::OnCollisionStatic,
                          StaticCollisionInfo{CollisionInfo(contact), entity, collider});
    }

    ScriptedMatch match;
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    // Fixed-point roots and products round, so directions and speeds are compared with a small
    // tolerance.
    EXPECT_LT(Distance(actual, expected).AsDouble(), 0.02);
}

TEST_F(Driving, SpeedFollowsTheStickUpToFullDeflection) {
    // A stick within the unit circle scales the speed, and a longer one is cut to length 1: {3, 4}
    // has length 5 and becomes {0.6, 0.8}. The last two cases would overflow 64 bits if their raw
    // values were simply squared.
    const std::pair<Vector2, Vector3> cases[] = {
        {{0.3_fx, 0.4_fx}, {0.3_fx, 0, 0.4_fx}},
        {{3, 4}, {0.6_fx, 0, 0.8_fx}},
        {{Fixed::FromRaw(int64_t{1} << 40), 0}, {1, 0, 0}},
        {{0, Fixed::FromRaw(INT64_MIN)}, {0, 0, -1}},
    };
    for (const auto& [stick, drive] : cases) {
        Own().Body.Velocity = {};
        Drive({.Movement = stick});
        ExpectNear(Own().Body.Velocity, drive * Settings().MoveSpeed);
        // The heading ignores how far the stick is pushed: at half deflection the car still turns
        // all the way.
        ExpectNear(Own().Transform.Rotation.Forward(), drive.Normalized());
    }
}

TEST_F(Driving, AnIdleCarRollsOnUnlessItChasesTheBallByItself) {
    Drive({});
    ExpectNear(Own().Body.Velocity, Own().Transform.Rotation.Forward() * Settings().IdleSpeed);
    EXPECT_EQ(Own().Fields.DashTime, 0);

    Own().Fields.AutoMovement = true;
    Drive({});
    const Vector3 toBall = (match.frame.GetBall()->Transform.Position - Own().Transform.Position).Flattened();
    ExpectNear(Own().Body.Velocity, toBall.Normalized() * Settings().MoveSpeed);
    EXPECT_EQ(match.Raised<EventDashStarted>().size(), 1U);
}

TEST_F(Driving, ADashBreaksAStunAndARefusedOneRestartsTheRecharge) {
    // DashTime counts up while the dash recharges, and a dash is granted once it reaches the value
    // in the settings.
    Own().Fields.DashTime = Settings().DashTime;
    Own().SetMoveDisabled(1);
    Drive({.Movement = {1, 0}, .Dash = true});
    ExpectNear(Own().Body.Velocity, {Settings().DashImpulse, 0, 0});
    EXPECT_TRUE(Own().IsVisuallyDashing(match.frame));

    // At half charge the dash is refused and the charge gathered so far is lost.
    Own().Fields.DashTime = Settings().DashTime / 2;
    Drive({.Movement = {1, 0}, .Dash = true});
    EXPECT_EQ(Own().Fields.DashTime, 0);
    const std::vector<EventDashFinished> dashes = match.Raised<EventDashFinished>();
    ASSERT_EQ(dashes.size(), 2U);
    EXPECT_TRUE(dashes[0].IsSuccess && !dashes[1].IsSuccess);
}

TEST_F(Driving, AnAimedDashLeadsTheBallAndKicksItHarder) {
    Ball& ball = *match.frame.GetBall();
    ball.Transform.Position = Own().Transform.Position + Vector3{0, 5, 3};
    // The lead is velocity times the multiplier, which puts the ball 3 further along X. With the 3
    // along Z it already has, the aim is {1, 0, 1}; its height and upward speed play no part, nor
    // does the stick, which points the other way.
    ball.Body.Velocity = {3 / match.frame.Settings().Game.DashPredictionMultiplier, 9, 0};
    Own().Fields.DashToBall = true;
    Own().Fields.DashTime = Settings().DashTime;
    // Move is called directly because a whole tick would also move the ball from the place set
    // above.
    Own().Move(match.frame, {.Movement = {-1, 0}, .Dash = true}, {});
    ExpectNear(Own().Body.Velocity, Vector3{1, 0, 1}.Normalized() * Settings().DashImpulse);

    ball.Body.Velocity = {};
    Touch(ball, Own());
    ExpectNear(ball.Body.Velocity, {-Settings().Bounce.ImpulseVsBallDash.Horizontal * ball.Body.InverseMass, 0, 0});
}

TEST_F(Driving, ABotStandsInForAPersonOnlyWhileTheyAreCutOff) {
    match.inputs.seats[0].flags = lockstep::InputFlags::PlayerNotPresent;
    Drive({});
    EXPECT_NE(match.frame.GetPlayerInput(0).Movement, Vector2());

    // A repeated input still belongs to a present player, so the idle stick stands and no bot
    // steps in.
    match.inputs.seats[0].flags = lockstep::InputFlags::Repeated;
    Drive({});
    EXPECT_EQ(match.frame.GetPlayerInput(0).Movement, Vector2());
}

TEST(Nitro, DoesNothingInAMatchThatHasItSwitchedOff) {
    RuntimeConfig config = ScriptedMatch::Config("GameplayFree");
    config.NitroFeatureEnabled = false;
    ScriptedMatch match(config);
    match.TickUntil(EGameplayState::Game);
    // With nitro switched on, ticks without the button would refill it, so an empty tank is not
    // what keeps the event away.
    match.Tick(10);
    match.Hold(0, {.Nitro = true});
    match.Tick();
    EXPECT_TRUE(match.Raised<EventNitroActivated>().empty());
}

TEST_F(Driving, NitroBurnsToTheLastDropAndRefillsOnceReleased) {
    // Even this small remainder buys the full multiplier for one tick. The button stays down in
    // the next one, so it is the empty tank that ends the nitro.
    Own().Fields.NitroTime = 0.01_fx;
    Drive({.Movement = {1, 0}, .Nitro = true});
    ExpectNear(Own().Body.Velocity, {Settings().MoveSpeed * Settings().NitroMultiplier, 0, 0});
    EXPECT_EQ(match.Raised<EventNitroActivated>().size(), 1U);
    Drive({.Nitro = true});
    EXPECT_EQ(match.Raised<EventNitroDeactivated>().size(), 1U);
    EXPECT_EQ(Own().Fields.NitroTime, 0);
    Drive({});
    EXPECT_GT(Own().Fields.NitroTime, 0);
}

TEST_F(Driving, TheBallIsKickedOncePerContactAndForgetsAllButItsLastToucher) {
    Ball& ball = *match.frame.GetBall();
    ball.Body.Velocity = {};
    Touch(ball, Own());
    // A second contact with the same car in the same tick adds nothing, or the ball would end up
    // twice as fast.
    Touch(ball, Own());
    ExpectNear(ball.Body.Velocity, {-Settings().Bounce.ImpulseVsBall.Horizontal * ball.Body.InverseMass, 0, 0});

    Touch(ball, match.CarOf(1));
    EXPECT_EQ(ball.Fields.SecondInstigator, Own().Ref);
    // The memory of touches is about to run out. Update then drops the older toucher but keeps the
    // latest, who can still be credited with a goal.
    ball.Fields.InstigatorTime = 0.01_fx;
    ball.Body.Velocity = {0, 0, 1000};
    ball.Update(match.frame);
    EXPECT_EQ(ball.Fields.FirstInstigator, match.CarOf(1).Ref);
    EXPECT_EQ(ball.Fields.SecondInstigator, EntityRefCar::None());
    ExpectNear(ball.Body.Velocity, {0, 0, match.frame.Settings().Ball.MaxVelocity});
}

TEST_F(Driving, TheFloorSpinsASlidingBallTheWayItGoes) {
    Ball& ball = *match.frame.GetBall();
    ball.Body.Velocity = {0, 0, 10};
    Touch(ball, EGameLayer::Floor, {.Point = ball.Transform.Position - Vector3::Up(), .Normal = -Vector3::Up()});
    EXPECT_GT(ball.Body.AngularVelocity.X, 0);
    EXPECT_EQ(ball.Body.Velocity, (Vector3{0, 0, 10}));
}

TEST_F(Driving, CarsShoveEachOtherApartButPassThroughAfterAGoal) {
    Car& other = match.CarOf(3);
    // This makes the car count as dashing. Each car is pushed according to what the other one
    // does, so only the other car gets the stronger dash impulse.
    Own().Fields.LastDashFrame = match.frame.Number();
    EXPECT_FALSE(Touch(Own(), other));
    const BounceSettings& bounce = Settings().Bounce;
    ExpectNear(Own().Body.Velocity, {-bounce.ImpulseVsCar * Own().Body.InverseMass, 0, 0});
    ExpectNear(other.Body.Velocity, {bounce.ImpulseVsCarDash * other.Body.InverseMass, 0, 0});
    EXPECT_TRUE(Own().IsMoveDisabled() && other.IsMoveDisabled());

    match.PutBallInGoalOf(0);
    // Both touches fall in the same frame: the repeated contact has to be ignored just like the
    // first.
    for (int tick = 0; tick < 2; ++tick) EXPECT_TRUE(Touch(match.CarOf(1), match.CarOf(2)));
    EXPECT_FALSE(match.CarOf(1).IsMoveDisabled());
}

TEST_F(Driving, LeavingAWallPushesACarAlongItsWayOnce) {
    Touch(Own(), EGameLayer::Wall);
    // The wall contact has stunned the car, so the idle input does not replace this velocity. The
    // push comes when a tick passes without the contact, and a second tick must not add it again.
    Own().Body.Velocity = {0, 0, 5};
    match.Tick(2);
    ExpectNear(Own().Body.Velocity, {0, 0, 5 + Settings().Bounce.AmplifierVsWall * Own().Body.InverseMass});
}

TEST_F(Driving, AWallStunsOnceAndAFifthContactGoesUnnoticed) {
    Own().Collisions = {};
    Touch(Own(), EGameLayer::Wall);
    EXPECT_TRUE(Own().IsMoveDisabled());
    // Ending the stun by hand makes a second one visible. The wall is still on the list of
    // contacts, so touching it again is not a new hit.
    Own().Fields.MoveDisabledTime = 0;
    Touch(Own(), EGameLayer::Wall);
    EXPECT_FALSE(Own().IsMoveDisabled());

    // The wall and these three cars fill the four places for contacts. A fifth finds no room and
    // has no effect.
    for (int seat = 1; seat <= 3; ++seat) Touch(Own(), match.CarOf(seat));
    Own().Fields.MoveDisabledTime = 0;
    Touch(Own(), match.CarOf(4));
    EXPECT_FALSE(Own().IsMoveDisabled());

    match.Tick();
    EXPECT_EQ(Own().Collisions.Find(CollisionType::Static, CollisionData::OfLayer(ToInt(EGameLayer::Wall))), nullptr);
}

}  // namespace
}  // namespace korvalen::sim
