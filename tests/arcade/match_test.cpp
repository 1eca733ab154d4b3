/*
 * Plays the arcade mode in simulated time and checks the rules of a match: goals, cameras,
 * endings, dashes, pick-ups and balls. A test usually kicks off, places the ball and the cars or
 * puts input into the scene, and then runs frames until a state is reached or a time is over.
 * Since the helpers advance the match too, the order and the length of the waits are part of what
 * is tested.
 */
#include "arcade/arcade_fixture.h"
#include "arcade/cameras/match_cameras.h"
#include "arcade/match/goal.h"
#include "arcade/power_ups/power_up.h"
#include "arcade/power_ups/power_up_manager.h"
#include "client/car/car_root.h"
#include "engine/camera/camera.h"
#include "engine/render/mesh_renderer.h"

namespace korvalen::arcade {

namespace {

struct ArcadeMatch : ArcadeScene, testing::Test {
    // An end of 1 starts the ball at z 58 with a speed of 60 towards +z, and -1 mirrors both, so
    // it flies outwards into the goal at that end.
    void Shoot(float end) { Place(TheBall().Body(), {0, 5, end * 58}, {0, 0, end * 60}); }
    bool IsFilming(const Handle<VirtualCamera>& camera) { return VirtualCamera::Current(scene) == camera.Get(); }

    // The press and the move come in separate frames, and the pointer stays down until Release.
    void Drag(Vec2 way) {
        const Vec2 start(270, 300);
        input.PressPointer(kMousePointer, start);
        Deliver();
        input.MovePointer(kMousePointer, start + way);
        Deliver();
    }

    void Release() {
        input.ReleasePointer(kMousePointer, {270, 300});
        Deliver();
    }

    // The press and the release fall into one frame. The empty frame after them keeps two taps in
    // a row apart.
    void Tap() {
        input.PressPointer(kMousePointer, {270, 300});
        Release();
        Deliver();
    }

    // The key goes up after the frame has run, so that frame still sees it held.
    void Press(Key key) {
        input.PressKey(key);
        Deliver();
        input.ReleaseKey(key);
    }

    // Counts a speed above 70 within 0.15 seconds as a dash, so it has to be asked right after the
    // input. A negative answer uses up that time.
    bool Dashes() {
        return RunUntil([] { return glm::length(Player().Body().Velocity()) > 70; }, 0.15F);
    }
};

TEST_F(ArcadeMatch, AGoalIsCreditedFilmedAndFollowedByANewLaunch) {
    KickOff(1, 0);
    for (const float end : {1.0F, -1.0F}) {
        // Set by hand, as no car touches the ball: the same car gets a goal at one end and an own
        // goal at the other.
        TheBall().theLastCarThatTouchedMe = Player();
        Shoot(end);
        ASSERT_TRUE(Reaches(GameState::goal, 1));
        EXPECT_FALSE(BallIsShown());
        EXPECT_TRUE(IsFilming(Game().cameras->goalCam));

        // The two limits bracket the pause: play resumes no sooner than 5.8 and no later than
        // about 6.2 seconds after the goal.
        EXPECT_FALSE(Reaches(GameState::inGame, 5.8F));
        ASSERT_TRUE(Reaches(GameState::inGame, 0.4F));
        EXPECT_TRUE(BallIsShown());
        EXPECT_GT(TheBall().Body().Velocity().y, 20);
        EXPECT_TRUE(IsFilming(Game().cameras->vCam));
        EXPECT_LT(glm::distance(Player().Body().Position(), Player().startPosition), 5);
    }
    EXPECT_EQ(std::pair(Score().homeGoals, Score().awayGoals), std::pair(1, 1));
    EXPECT_EQ(std::pair(Player().goalsCount, Player().ownGoalCount), std::pair(1, 1));
}

TEST_F(ArcadeMatch, EveryMatchCameraShowsTheOwnCarAndTheSkyAboveTheFarStands) {
    const auto look = [&](const char* camera) {
        // Leaves the camera time to settle after a switch.
        RunFor(1.5F);
        const View view = Camera::Current(scene)->GetView(540.0F / 960);
        const Vec3 car = view.WorldToPicture(Player().Object().Position());
        EXPECT_TRUE(car.z > 0 && car.x > 0 && car.x < 1 && car.y > 0 && car.y < 1) << camera;
        // A few degrees above the horizon, over the hills.
        EXPECT_GT((view.Forward() + view.Up() * view.HalfHeightAt(1)).y, 0.05F) << camera;
    };
    KickOff(1, 1);
    for (const int camera : {1, 0}) {
        Game().cameras->Select(camera);
        look("match");
    }
    TheBall().theLastCarThatTouchedMe = Player();
    Shoot(1);
    ASSERT_TRUE(Reaches(GameState::goal, 1));
    look("goal");
    ASSERT_TRUE(Reaches(GameState::inGame, 8));
    // F ends the match at once, which brings in the end camera without playing out the time.
    Press(Key::F);
    ASSERT_TRUE(Reaches(GameState::endGame, 10));
    look("end");
}

// The share of a wide picture in which the ground beside the pitch, on the car's side, is seen: the stand there.
float StandBesideShare(const View& view, float side) {
    constexpr int kColumns = 32, kRows = 18;
    int beside = 0;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // The centre of a cell, taken from 0..1 to -1..1 and scaled to the picture's extent at
            // distance 1. Column 0 gives 0.5 / 32 * 2 - 1 = -0.97, which at an aspect of 16:9 is
            // -1.72 half heights.
            const Vec2 slope = (Vec2((column + 0.5F) / kColumns, (row + 0.5F) / kRows) * 2.0F - 1.0F) *
                               Vec2(view.aspect, 1) * view.HalfHeightAt(1);
            const Vec3 ray = view.Forward() + view.Right() * slope.x + view.Up() * slope.y;
            // A level or rising ray never meets the ground, and a level one would divide by zero
            // below.
            if (ray.y >= 0) continue;
            // Stretches the ray until it reaches height 0: from a height of 20, a ray with y -0.5
            // is taken 40 times.
            const Vec3 ground = view.position + ray * (-view.position.y / ray.y);
            // The side's sign folds both wings into one test: x -50 with side -1 gives 50, which
            // is beyond 40.
            beside += std::abs(ground.z) < 62 && ground.x * side > 40;
        }
    }
    // Divided by all 576 cells, those that show sky included, so it is a share of the whole
    // picture.
    return static_cast<float>(beside) / (kColumns * kRows);
}

// On a wide window the portrait's view would take in the stands on either side and the far stands would fill its top;
// a phone keeps its view as authored.
TEST_F(ArcadeMatch, AWideWindowShowsTheSkyAndKeepsTheStandBesideAWingOut) {
    const auto isInPicture = [](const View& view, const Vec3& place) {
        const Vec3 seen = view.WorldToPicture(place);
        return seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
    };
    const auto hold = [&](const Vec3& car, const Vec3& ball) {
        // Both are put back before each of the 90 frames, so neither the physics nor the bot-free
        // match moves them while the camera settles.
        for (int frame = 0; frame < 90; ++frame) {
            Place(Player().Body(), car);
            Place(TheBall().Body(), ball);
            Deliver();
        }
        return Camera::Current(scene)->GetView(1280.0F / 720);
    };
    struct Wing {
        Vec3 car, ball;
    };
    KickOff(1, 0);
    // Set apart from the aspect given to GetView, because the cameras choose their framing by the
    // screen.
    screen.pixels = {1280, 720};
    for (const int camera : {0, 1}) {
        Game().cameras->Select(camera);
        const View middle = hold({0, 0, -20}, {0, 7, 10});
        // The sum is the ray through the middle of the top edge; where it rises, the picture
        // reaches above the horizon.
        EXPECT_GT((middle.Forward() + middle.Up() * middle.HalfHeightAt(1)).y, 0.02F) << camera << " shows no sky";
        // Before, the stand beside the car took a quarter to a third of these.
        for (const Wing& wing : {Wing{{34, 0, -20}, {0, 7, 10}}, Wing{{34, 0, 0}, {30, 7, 25}},
                                 Wing{{-34, 0, -45}, {-20, 7, -20}}, Wing{{34, 0, 20}, {10, 7, 5}}}) {
            const View view = hold(wing.car, wing.ball);
            const float side = wing.car.x > 0 ? 1 : -1;
            EXPECT_TRUE(isInPicture(view, wing.car)) << camera << " loses the car at " << wing.car.x;
            EXPECT_TRUE(isInPicture(view, wing.ball)) << camera << " loses the ball at " << wing.ball.x;
            // The sign makes a turn towards the car's own wing positive, so the view may look
            // straight ahead or inwards.
            EXPECT_LE(view.Forward().x * side, 0.01F) << camera << " looks into the stand";
            EXPECT_LT(StandBesideShare(view, side), 0.2F) << camera << " at " << wing.car.x << ", " << wing.car.z;
        }
        // Back in portrait, the angle has to be exactly the authored one again, 72 or 76, whatever
        // the wide window did to it.
        screen.pixels = {540, 960};
        RunFor(0.1F);
        EXPECT_EQ(Camera::Current(scene)->GetView(540.0F / 960).lens.fieldOfView, camera == 0 ? 72 : 76) << camera;
        screen.pixels = {1280, 720};
    }

    // The goal and the final whistle frame the car more narrowly than the portrait's 58 and 56 degrees.
    const auto isFramedNarrowly = [&](float portraitView) {
        RunFor(1.5F);
        const View view = Camera::Current(scene)->GetView(1280.0F / 720);
        // The margin asks for less than 48 degrees at the goal and less than 46 at the end.
        return isInPicture(view, Player().Object().Position()) && view.lens.fieldOfView < portraitView - 10;
    };
    TheBall().theLastCarThatTouchedMe = Player();
    Shoot(1);
    ASSERT_TRUE(Reaches(GameState::goal, 1));
    EXPECT_TRUE(isFramedNarrowly(58));
    ASSERT_TRUE(Reaches(GameState::inGame, 8));
    Press(Key::F);
    ASSERT_TRUE(Reaches(GameState::endGame, 10));
    EXPECT_TRUE(isFramedNarrowly(56));
}

TEST_F(ArcadeMatch, EndingEarlyScoresTheMatchOnceAndALateBallDoesNotReopenIt) {
    // Short enough for the clock to run out within the seven seconds below, so that a second
    // ending would show as more gold.
    Game().gameTime = 5;
    KickOff(1, 0);
    // While the player types, F is a letter and must not end the match.
    input.SetTyping(true);
    Press(Key::F);
    EXPECT_EQ(Game().gameState, GameState::inGame);

    input.SetTyping(false);
    Press(Key::F);
    Place(TheBall().Body(), {0, 5, 64}, {0, 0, 70});
    RunFor(7);
    EXPECT_EQ(Game().gameState, GameState::endGame);
    EXPECT_EQ(Score().homeGoals, 0);
    EXPECT_EQ(profile.GetGold(), 1);
}

TEST_F(ArcadeMatch, TheBackWallLeavesTheBallInPlayWhenNoGoalIsGiven) {
    KickOff(1, 0);
    // With the goals off nothing reports a score, and only the wall behind them can stop the ball.
    for (Goal* goal : scene.Root().GetAllInChildren<Goal>()) goal->Object().SetActive(false);
    Shoot(1);
    ASSERT_TRUE(RunUntil([] { return TheBall().Body().Velocity().z < 0; }, 1));
    // Still beyond the goal line as it turns back, so it was the back wall that returned it.
    EXPECT_GT(TheBall().Body().Position().z, Game().CurrentArena().shape.halfLength);
    EXPECT_TRUE(BallIsShown());
}

TEST_F(ArcadeMatch, FullTimeDuringAGoalParksTheBallAndOnlyTheNextMatchChangesTheOpponents) {
    // The pause after a goal outlasts these three seconds, so full time comes in the middle of it.
    Game().gameTime = 3;
    KickOff(2, 2);
    TheBall().theLastCarThatTouchedMe = Player();
    Shoot(1);
    ASSERT_TRUE(Reaches(GameState::endGame, 4));
    RunFor(5);
    EXPECT_FALSE(BallIsShown());

    const Color away = Players().away.color;
    Game().ReMatch();
    ASSERT_TRUE(Reaches(GameState::inPreGame, 1));
    // Two a side, the player's car included: a rematch must not add to the cars of the match
    // before.
    EXPECT_EQ(Players().players.size(), 4U);
    EXPECT_EQ(Players().away.color, away);
    EXPECT_EQ(Score().homeGoals, 0);
    EXPECT_FALSE(TheBall().theLastCarThatTouchedMe);

    Game().NextMatch();
    ASSERT_TRUE(Reaches(GameState::inPreGame, 1));
    EXPECT_NE(Players().away.color, away);
    EXPECT_NE(Players().away.color, Players().home.color);
    // The colour has to reach the car's paint as well, not just the side's data.
    EXPECT_EQ(FindMaterials(*Players().away.cars[0]->carRoot->pivot, "paint").at(0)->color, Players().away.color);
}

TEST_F(ArcadeMatch, SavedChoicesOutOfRangeFallBackAndATournamentTakesTheCarOffTheStand) {
    // The choices lie beyond either end of their lists, and the match must start all the same.
    profile.SetSkinID(99);
    profile.SetColorIndex(-3);
    profile.SetHatID(99);
    profile.SetArenaID(99);
    Game().Continue();
    EXPECT_EQ(Players().home.name, "Blue");

    RunFor(2);
    Game().BeginPreGame(true);
    RunFor(1);
    EXPECT_FALSE(Player().Object().IsWithin(*Game().turntable));
    EXPECT_GT(Player().Body().Forward().z, 0.99F);
}

TEST_F(ArcadeMatch, ADragSteersAndItsReleaseDashes) {
    KickOff(1, 0);
    RunFor(1.5F);
    Drag({-100, 0});
    // Long enough to turn left, to cover some ground and to fill the meter that a dash needs.
    RunFor(0.6F);
    EXPECT_LT(Player().Body().Forward().x, -0.9F);
    EXPECT_LT(Player().Body().Position().x, -10);
    EXPECT_TRUE(Player().inRageMode);

    Release();
    Deliver();
    EXPECT_TRUE(Dashes());
    // The dash has used up the meter.
    EXPECT_FALSE(Player().inRageMode);
    RunFor(1);
    // A second later the side wall must have kept the fast car on the pitch.
    EXPECT_GT(Player().Body().Position().x, -Game().CurrentArena().shape.halfWidth);
}

TEST_F(ArcadeMatch, WithTheOtherSettingOnlyADoubleTapDashes) {
    Settings().dashUsage = false;
    KickOff(1, 0);
    Drag({-100, 0});
    // The meter is full first, so a missing dash below is due to the setting and not to an empty
    // meter.
    ASSERT_TRUE(RunUntil([] { return Player().inRageMode; }));
    Release();
    Deliver();
    EXPECT_FALSE(Dashes());
    Tap();
    EXPECT_FALSE(Dashes());
    // Lets the single tap grow old, so that it cannot pair with the first of the next two.
    RunFor(0.6F);
    Tap();
    Tap();
    EXPECT_TRUE(Dashes());
}

TEST_F(ArcadeMatch, TheTutorialDropsTheBallForALoneCarThatMayNotDashYet) {
    profile.SetTutorialComplete(false);
    Game().StartTutorial();
    Player().TutorialStart();
    RunFor(0.5F);
    EXPECT_EQ(Players().players.size(), 1U);
    EXPECT_TRUE(BallIsShown());
    EXPECT_NEAR(TheBall().Body().Position().z, Game().CurrentArena().SideOf(false).botPositions[0].z, 1);

    // The meter fills in the tutorial too, so only the flag holds the dash back.
    Drag({-100, 0});
    ASSERT_TRUE(RunUntil([] { return Player().inRageMode; }, 1));
    Release();
    Deliver();
    EXPECT_FALSE(Dashes());
    profile.SetTutorialComplete(true);
    // No further input is given: the dash follows from the flag alone.
    EXPECT_TRUE(Dashes());
}

TEST_F(ArcadeMatch, APickUpSticksTheBallToOneCarForItsTimeAndIsReplaced) {
    KickOff(1, 0);
    PowerUpManager& manager = *PowerUpManager::Instance();
    manager.SpawnPowerUp();
    PowerUp& pickUp = *manager.currentPowerupList.at(0);
    Place(Player().Body(), pickUp.Object().Position());
    ASSERT_TRUE(RunUntil([] { return Player().isHavePowerUp; }, 1));

    Game().SpawnAI({30, 0, 50}, false);
    // Applied by hand to a second car while the first still has the effect, which must leave the
    // second without it.
    pickUp.ApplyEffect(*Players().players.back());
    EXPECT_FALSE(Players().players.back()->isHavePowerUp);
    manager.SpawnPowerUp();
    // The one taken has already been replaced, so one more makes two, and the taken one no longer
    // leads the list.
    EXPECT_EQ(manager.currentPowerupList.size(), 2U);
    EXPECT_NE(manager.currentPowerupList[0].Get(), &pickUp);

    Place(Player().Body(), {0, 0, -45});
    Place(TheBall().Body(), {0, 4, -37});
    ASSERT_TRUE(RunUntil([] { return Player().haveBall; }, 2));
    Drag({100, 0});
    RunFor(0.7F);
    // Measured along the car's nose after a turn: the ball has to come round with the car, about 7
    // ahead of it.
    const Vec3 lead = TheBall().Body().Position() - Player().Body().Position();
    EXPECT_NEAR(glm::dot(lead, Player().Body().Forward()), 7, 1.5F);
    EXPECT_TRUE(RunUntil([] { return !Player().haveBall && !Player().isHavePowerUp; }, manager.stickyBallDuration));
}

TEST_F(ArcadeMatch, APickUpTakenAsAnotherEndsLastsItsWholeTime) {
    KickOff(1, 0);
    const float duration = PowerUpManager::Instance()->stickyBallDuration;
    PowerUp::Spawn(scene.Root()).ApplyEffect(Player());
    RunFor(duration - 1);
    // Sticking and releasing the ball ends the first effect a second before its time.
    TheBall().StickEffectStart(Player());
    TheBall().StickEffectStop();

    PowerUp::Spawn(scene.Root()).ApplyEffect(Player());
    Place(TheBall().Body(), {30, 4, -30});
    // Runs past the moment at which the first effect would have ended, so a timer left over from
    // it would clear the flag too early.
    RunFor(duration - 1);
    EXPECT_TRUE(Player().isHavePowerUp);
}

TEST_F(ArcadeMatch, BallsAreChosenByCatalogueIdByPointsAndBySpace) {
    TheBall().SetBallWithID(8);
    TheBall().SetBallWithID(12);
    EXPECT_EQ(TheBall().balltype, BallType::puck);
    // From the puck, Space moves on to the football.
    Press(Key::Space);
    EXPECT_EQ(TheBall().balltype, BallType::football);

    // With Space out of the choice, 30 points have to lead to the bowling ball.
    TheBall().canChangeBallWithSpace = false;
    profile.SetTotalPoint(30);
    TheBall().ChangeBall();
    EXPECT_EQ(TheBall().balltype, BallType::bowlingball);
    EXPECT_FLOAT_EQ(TheBall().Radius(), 7);
}

}  // namespace

}  // namespace korvalen::arcade
