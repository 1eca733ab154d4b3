/*
 * Plays whole local matches in the real scene, with bots, cameras and views, and looks at what the
 * player would see and hear. A test starts a match through the game object, runs frames until the
 * simulation reaches a state, then checks views, input or events through the running context.
 * Starting only queues a match, so the context appears some frames later and is gone again after a
 * stop. Some tests disable the game once play has begun, to poll the input, tick the replays or
 * raise events by hand.
 */
#include <gmock/gmock.h>

#include "client/arena/level.h"
#include "client/cameras/camera_manager.h"
#include "client/car/car_root.h"
#include "client/gui/match/gui_view_gameplay.h"
#include "client/gui/match/gui_view_replay.h"
#include "client/input/game_input.h"
#include "client/input/joystick.h"
#include "client/match/ai_random_settings.h"
#include "client/match/conversions.h"
#include "client/match/emotes.h"
#include "client/match/game_context.h"
#include "client/match/replay_manager.h"
#include "client/shell/game.h"
#include "client/ui_scene.h"
#include "client/views/entity_updater.h"
#include "client/views/orb.h"
#include "client/views/rocket.h"
#include "engine/camera/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_3d.h"
#include "engine/ui/widgets/image.h"
#include "sim/frame/frame.h"
#include "sim/run/runner.h"
#include "support/log_capture.h"

namespace korvalen {
namespace {

struct MatchTest : testing::Test, UiScene {
    LogCapture logged;
    AIRandomSettings bots{assets, simulationAssets, catalogue, random};
    GameInput& controls = scene.Root().AddChild("Input").Add<GameInput>();
    Handle<Game> game;
    GameInfo info{
        .GameMode = lockstep::GameMode::Local, .GameConfig = setup.GameConfig(), .PlayerConfig = setup.PlayerConfig()};

    MatchTest() {
        scene.Services().Provide<const AIRandomSettings>(bots);
        scene.Root().AddChild("Cameras").Add<CameraManager>();
        gui.AddView<GUIViewGameplay>("gameplay", controls);
        gui.AddView<GUIViewReplay>("replay");
        game = scene.Root().AddChild("Game").Add<Game>();
    }

    // Valid only while a match runs, since the context is dereferenced unchecked.
    GameContext& Live() const { return *game->Context(); }

    void PlayUntil(sim::EGameplayState state) {
        // The context is tested first because it does not exist while the match is still queued. A
        // failed assertion leaves just this helper, not the test that called it.
        ASSERT_TRUE(RunUntil([&] { return game->Context() && Live().GetGameplay()->State() == state; }, 200));
    }

    void KickOff() {
        ASSERT_TRUE(game->StartMatch(info));
        PlayUntil(sim::EGameplayState::Game);
    }
};

TEST_F(MatchTest, AMatchThatCannotStartOrIsStoppedWhileQueuedBlocksNoOther) {
    GameInfo broken = info;
    // Neither an unknown level nor a multiplayer match without its configuration may take the
    // place of the good match that follows.
    broken.GameConfig.LevelSettings = "Moon";
    EXPECT_FALSE(game->StartMatch(broken));
    EXPECT_FALSE(game->StartMatch({.GameMode = lockstep::GameMode::Multiplayer}));
    EXPECT_TRUE(game->StartMatch(info));
    // One match is already queued, so a second is refused until the stop frees the place.
    EXPECT_FALSE(game->StartMatch(info));
    game->StopMatch();

    // Identifiers that the catalogue does not know must not keep the match from starting: a car
    // and a ball still appear.
    info.PlayerConfig.CarID = "car_from_the_future";
    info.GameConfig.BallID = "0";
    KickOff();
    EXPECT_TRUE(Live().GetRegister().LocalRocket() && Live().GetRegister().GetOrb());
}

TEST_F(MatchTest, NoPressIsLostOrRepeatedWhateverTheNumberOfPollsInAFrame) {
    KickOff();
    game->SetEnabled(false);
    input.PressKey(Key::B);
    RunFrame();
    // A second tick while the same key press is current must not turn it into two dashes.
    controls.Tick();
    Deliver();
    // Polling for 1 gets no dash and does not use it up. Polling for 0 gets it exactly once.
    EXPECT_FALSE(controls.PollInput(1).Dash);
    EXPECT_TRUE(controls.PollInput(0).Dash);
    EXPECT_FALSE(controls.PollInput(0).Dash);

    // A release that no poll has seen yet, and then a new drag, which the dash button waits behind.
    controls.joystick->ResetJoystick();
    controls.joystick->OnDrag({.position = {300, 300}});
    controls.OnDashButtonPressed();
    // This poll reports the release, so the dash is held back to the next one, where it goes out
    // together with the direction of the new drag.
    EXPECT_FALSE(controls.PollInput(0).Dash);
    // Forty units straight to the right of where the drag began, hence a movement close to 1 along
    // X.
    controls.joystick->OnDrag({.position = {340, 300}});
    const sim::Input steering = controls.PollInput(0);
    EXPECT_TRUE(steering.Dash);
    EXPECT_GT(steering.Movement.X.AsFloat(), 0.9F);
}

TEST_F(MatchTest, AReplayRetracesTheMatchAndItsEventsStayItsOwn) {
    KickOff();
    RunFor(4);
    const sim::Frame& live = Live().CurrentFrame();
    // Number and checksum are copied here, as the frame itself is held by reference.
    const std::pair end(live.Number(), live.CalculateChecksum());
    game->SetEnabled(false);
    // The replay simulates the same bounces again, and none of them may reach the listeners of the
    // live match.
    Live().GetEvents().Subscribe<sim::EventBounce>(*game, [](const auto&) { ADD_FAILURE() << "heard the replay"; });

    ReplayManager& replays = *Live().Replays();
    // Refused: a stretch longer than what has been played, one of a thousandth of a second, and
    // further down a name whose replay is still running.
    EXPECT_FALSE(replays.StartReplay("too long", 60, 0, 1));
    EXPECT_FALSE(replays.StartReplay("too short", 0.001F, 0, 1));
    const Handle<GameContext> replay = replays.StartReplay("again", 3.3F, 0, 1);
    EXPECT_FALSE(replays.StartReplay("again", 1, 0, 1));

    std::pair<int32_t, uint64_t> replayed;
    replay->Runner().FrameVerified.Subscribe(
        *game, [&](const sim::Frame& frame) { replayed = {frame.Number(), frame.CalculateChecksum()}; });
    // The game is disabled, so the replays are ticked here, before each look at the handle. The
    // handle turns empty when the replay ends, which 3.3 seconds at normal speed do within the 4
    // allowed.
    EXPECT_TRUE(RunUntil([&] { return replays.Tick(), !replay; }, 4));
    // The last replayed frame has to match the live one in number and in checksum, so the
    // simulation must give the same result from the same input.
    EXPECT_EQ(replayed, end);
}

TEST_F(MatchTest, TheLiveViewsComeBackWhenAGoalReplayBreaksOff) {
    KickOff();
    ASSERT_TRUE(RunUntil([&] { return Live().Replays()->IsReplayActive(); }, 200));
    // During a goal replay the live car is hidden. Breaking off must bring it back and close the
    // replay view as well.
    EXPECT_FALSE(Live().GetRegister().LocalRocket()->Rig().Object().IsActive());
    Live().Replays()->StopAllReplays();
    RunFor(1);
    EXPECT_TRUE(Live().GetRegister().LocalRocket()->Rig().Object().IsActive());
    EXPECT_FALSE(gui.Find<GUIViewReplay>()->IsOpen());
}

TEST_F(MatchTest, TheCarsNamesGoAtTheFinalWhistleSoThatNoneShowsThroughTheResults) {
    KickOff();
    const Text3D& name = *Live().GetRegister().LocalRocket()->Rig().nameText3D;
    EXPECT_TRUE(name.IsEnabled());
    PlayUntil(sim::EGameplayState::Finished);
    // One more frame lets the views react to the state that the wait has just seen.
    RunFrame();
    EXPECT_FALSE(name.IsEnabled());
}

TEST_F(MatchTest, EmotesBannerAndNitroDoNotOutliveTheirMatch) {
    KickOff();
    PlayUntil(sim::EGameplayState::Score);
    // Four emotes fill the queue, and the nitro button is pressed but never released, so that the
    // stop finds all of it unfinished.
    for (int emote = 0; emote < 4; ++emote) Live().GetEmotes()->SendEmote(emote);
    controls.OnNitroButtonPressedDown();
    RunFor(0.6F);
    EXPECT_TRUE(screen.IsVisible("emojiDisplayHome_Panel") && screen.IsVisible("_goalTextPanel"));
    game->StopMatch();

    ASSERT_TRUE(game->StartMatch(info));
    PlayUntil(sim::EGameplayState::Warmup);
    EXPECT_FALSE(screen.IsVisible("emojiDisplayHome_Panel") || screen.IsVisible("_goalTextPanel"));
    // The press from the first match must not carry over into the second.
    EXPECT_FALSE(controls.PollInput(0).Nitro);
    Live().GetEmotes()->SendEmote(1);
    // A lone emote stays three seconds, so it shows at 2.9 and is gone at 3.2. An emote left in
    // the queue from the first match would upset these times.
    RunFor(2.9F);
    EXPECT_TRUE(screen.IsVisible("emojiDisplayHome_Panel"));
    RunFor(0.3F);
    EXPECT_FALSE(screen.IsVisible("emojiDisplayHome_Panel"));
}

TEST_F(MatchTest, EachDisplayShowsTheBadgeOfTheTeamWhoseEmotesItShows) {
    for (const auto& [team, ownSet, otherSet] : {std::tuple{100, "blue", "red"}, {101, "red", "blue"}}) {
        info.PlayerConfig.TeamId = team;
        KickOff();
        const sim::Frame& frame = Live().CurrentFrame();
        sim::EntityRef rival;
        for (const Rocket* rocket : scene.Root().GetAllInChildren<Rocket>()) {
            // Any car of the other team will do as the sender.
            if (frame.GetCar(sim::EntityRefCar(rocket->Entity()))->Fields.TeamID != team) rival = rocket->Entity();
        }
        Live().GetEmotes()->SendEmote(2);
        // The rival's emote is raised as an event directly, in place of one sent by another
        // player. With the player on team 100, home shows emotes/blue/emote_2.svg and away
        // emotes/red/emote_4.svg.
        Live().GetEvents().OnEmoji.Raise({rival, 4});
        const auto shown = [&](const char* image) { return scene.Root().Find(image)->Get<ui::Image>()->Picture(); };
        EXPECT_EQ(shown("emojiDisplayHome_Image"), fmt::format("emotes/{}/emote_2.svg", ownSet));
        EXPECT_EQ(shown("emojiDisplayAway_Image"), fmt::format("emotes/{}/emote_4.svg", otherSet));
        game->StopMatch();
    }
}

TEST_F(MatchTest, TheArenaWearsTheMatchsColoursAndIsShownOnlyWhileItRuns) {
    // With a single colour left, the second side has none of its own and its goal frame must turn
    // out black.
    info.GameConfig.TeamColors.resize(1);
    KickOff();
    const SceneObject& arena = game->Object().GetInChildren<Level>()->Object();
    const auto colorOf = [](const SceneObject& owner, std::string_view part) {
        return owner.Find(part)->Get<MeshRenderer>()->materials.front().color;
    };
    EXPECT_TRUE(arena.IsActive());
    EXPECT_EQ(colorOf(arena, "ground"), ToColor(Live().Config().GroundColor));
    EXPECT_EQ(colorOf(*arena.Find("side0"), "goalFrame"), ToColor(Live().Config().TeamColors[0]));
    EXPECT_EQ(colorOf(*arena.Find("side1"), "goalFrame"), Color::Rgb(0));

    game->StopMatch();
    EXPECT_FALSE(arena.IsActive());
}

// Whoever scores, and at the final whistle, the goal camera films the own car over the pitch with the sky above the
// stands; after a replay it already looks the way of the kick-off's camera, which takes over with no more than a rise.
TEST_F(MatchTest, TheGoalCameraShowsTheOwnCarUnderTheSkyAndHandsOverToTheKickOffWithoutATurn) {
    // The direction is flattened onto the ground, so a rise or a tilt of the camera does not count
    // as a turn.
    const auto heading = [&] {
        const Vec3 forward = Camera::Current(scene)->Object().Forward();
        return Normalized(Vec2(forward.x, forward.z));
    };
    const auto expectFramed = [&](const char* moment) {
        const StadiumShape& pitch = game->Object().GetInChildren<Level>()->Shape();
        // Aspect ratios of about 1.33, 1.78 and 2.33. The narrowest is the hardest for keeping the
        // car between the left and right edges.
        for (const Vec2 size : {Vec2(960, 720), Vec2(1280, 720), Vec2(1680, 720)}) {
            ui.SetScreenSize(size);
            RunFrame();
            const View view = Camera::Current(scene)->GetView(size.x / size.y);
            const Vec3 car = view.WorldToPicture(Live().GetRegister().LocalRocket()->Object().Position());
            // Inside the picture both coordinates lie between 0 and 1, and a positive z puts the
            // car in front of the camera.
            EXPECT_TRUE(car.z > 0 && car.x > 0 && car.x < 1 && car.y > 0 && car.y < 1) << moment << size.x;
            // The sum is the ray through the middle of the picture's top edge. If it points
            // upwards, the picture reaches above the horizon.
            EXPECT_GT((view.Forward() + view.Up() * view.HalfHeightAt(1)).y, 0) << moment << size.x;
            EXPECT_LE(std::abs(view.position.x), pitch.halfWidth);
            EXPECT_LE(std::abs(view.position.z), pitch.halfLength);
        }
    };
    KickOff();
    for (int goal = 0; goal < 2; ++goal) {
        PlayUntil(sim::EGameplayState::Score);
        RunFor(0.8F);
        expectFramed("goal ");
        PlayUntil(sim::EGameplayState::Warmup);
        const Vec2 returned = heading();
        RunFor(1.5F);
        // The dot product of two unit vectors is the cosine of the angle between them, so this
        // allows less than 10 degrees of turn within the 1.5 seconds.
        EXPECT_GT(glm::dot(returned, heading()), std::cos(glm::radians(10.0F))) << "goal " << goal;
        PlayUntil(sim::EGameplayState::Game);
    }
    PlayUntil(sim::EGameplayState::Finished);
    RunFor(1);
    expectFramed("final whistle ");
}

TEST_F(MatchTest, TheGoalThatConcededBurstsForASecondOrUntilPlayResumes) {
    KickOff();
    game->SetEnabled(false);
    Level& level = *game->Object().GetInChildren<Level>();
    Events& events = Live().GetEvents();
    // All listeners are dropped and the level alone is registered again, so the events raised
    // below reach nothing else.
    events.ClearCallbacks();
    level.Register(Live());
    const auto bursting = [&] {
        const auto isShown = [&](const char* side) {
            return level.Object().Find(side)->Find("goalAnimation")->IsActive();
        };
        return std::pair(isShown("side0"), isShown("side1"));
    };

    // Team 101 sets off side1 and team 100 side0. The burst is still there at 0.9 seconds and over
    // at 1.1.
    events.Raise(sim::EventScored{.Team = 101});
    RunFor(0.9F);
    EXPECT_EQ(bursting(), std::pair(false, true));
    RunFor(0.2F);
    EXPECT_EQ(bursting(), std::pair(false, false));

    events.Raise(sim::EventScored{.Team = 100});
    EXPECT_EQ(bursting(), std::pair(true, false));
    // No time passes between the goal and this event, so only the resumed play can have ended the
    // burst.
    events.Raise(sim::EventGameplayResumed{});
    EXPECT_EQ(bursting(), std::pair(false, false));

    // No side belongs to team 7, so nothing may burst. After the level is unregistered, a goal of
    // team 100 must go unnoticed too.
    events.Raise(sim::EventScored{.Team = 7});
    level.Unregister(Live());
    events.Raise(sim::EventScored{.Team = 100});
    EXPECT_EQ(bursting(), std::pair(false, false));
}

}  // namespace
}  // namespace korvalen
