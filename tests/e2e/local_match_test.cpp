/*
 * Plays local matches by driving a running game with taps, finger moves and typed commands, and
 * judges them by the match state, the texts on screen and the saved profile. The fixture starts
 * its game on a profile written beforehand and seeds chance once the menu is up, so that its tests
 * begin alike. The goal test repeats that setup by hand, because it runs two games one after the
 * other on the same folder.
 */
#include <cmath>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "e2e/match_state.h"
#include "support/temporary_folder.h"

namespace korvalen {
namespace {

using testing::Contains;

// Nothing asks this player for a rating or shows them adverts.
const Path& WithUndisturbedPlayer(const TemporaryFolder& folder) {
    // This runs while the arguments of the game's constructor are evaluated, so the profile is on
    // disk before the game starts. A profile that is already there is replaced, along with what it
    // had counted.
    WriteFileAtomically(folder / "playerData.json", R"({"rated": true, "hasPurchasedRemoveAds": true})");
    return folder.Root();
}

// On the stepped clock a match goes the same way however busy the machine is.
struct LocalMatch : testing::Test {
    // Declared before the game, so that it exists when the game starts and is removed after the
    // game has gone.
    TemporaryFolder folder;
    DrivenGame game{WithUndisturbedPlayer(folder), {"--developer", "--stepped"}};

    LocalMatch() {
        game.Tap("oldMenuDebug_Button");

        // Starting up draws on chance for as long as the server happens to take.
        game.Do("seed 3");
    }

    bool LocalCarIs(const char* what) { return MatchState::Of(game).LocalCar()[what].AsBool(); }

    // The sine of the angle by which the car points to the right of where the camera looks.
    float HeadingToTheRight() {
        // Both headings come from one answer, so they belong to the same moment of the match.
        const MatchState match = MatchState::Of(game);
        const auto car = match.LocalCar()["heading"].As<std::vector<float>>();
        const auto camera = match.data["camera_heading"].As<std::vector<float>>();
        // The cross product of the two headings. With the camera at (0, 1), a car heading (1, 0)
        // gives 1 and one heading (-1, 0) gives -1. Only the camera's length is divided out, so
        // the car's heading has to have length 1.
        return (car[0] * camera[1] - car[1] * camera[0]) / std::hypot(camera[0], camera[1]);
    }

    // Q ends a local match, and it is pressed once play is under way. The exit button then leaves
    // the results.
    void FinishAndLeave() {
        MatchState::AwaitState(game, "game");
        game.Do("key q");
        game.Tap("exit_Button");
    }
};

TEST_F(LocalMatch, IsPlayedFromTheMenuToTheResults) {
    game.Tap("_localMatch");
    game.WaitText("Get ready!");
    EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"02:00", "3"}));
    game.WaitGone("_countdown");

    // The finger that goes down here stays down through the dash and the nitro, until the release.
    game.Do("press 0.3 0.6");
    game.Do("move 0.32 0.6");
    game.Do("move 0.4 0.6");
    game.Do("sleep 0.2");
    EXPECT_GT(HeadingToTheRight(), 0.95F);
    game.Do("move 0.2 0.6");
    game.Do("sleep 0.2");
    EXPECT_LT(HeadingToTheRight(), -0.95F);

    MatchState::Await(game, [](const MatchState& match) { return match.LocalCar()["dash_ready"].AsBool(); });
    game.Tap("dashButton");
    game.Do("sleep 0.1");
    EXPECT_TRUE(LocalCarIs("flipping"));
    game.Do("key-down n");
    game.Do("sleep 0.05");
    EXPECT_TRUE(LocalCarIs("nitro"));
    game.Do("key-up n");
    game.Do("release");

    game.WaitText("GOAL!");
    game.Tap("emojiButton_2");
    game.Wait("emojiDisplayHome_Panel");
    game.Wait("_skipReplayButton");
    game.Do("shot " + (folder / "replay.png").string());
    // Noted before the tap, so that the ticks counted below include the skip itself. Skipped at
    // tick 1000, the countdown has to be seen by tick 1089.
    const int skippedAt = MatchState::Of(game).data["tick"].AsInt();
    game.Tap("_skipReplayButton");
    game.Wait("_countdown");
    EXPECT_LT(MatchState::Of(game).data["tick"].AsInt() - skippedAt, 90);

    game.WaitText("FULL TIME");
    const std::vector<int> score = MatchState::Of(game).Score();
    game.Wait("matchTitle_Text");
    // The test does not fix the outcome but derives it: the first number is the local player's
    // side, so 2:1 wants "Win", 1:2 "Lose" and 1:1 "Draw".
    EXPECT_THAT(game.Texts(), Contains(score[0] > score[1] ? "Win" : score[0] < score[1] ? "Lose" : "Draw"));
    game.Tap("exit_Button");
    game.Quit();
}

TEST_F(LocalMatch, FollowsTheSettingsScreen) {
    game.Tap("_debugButton");
    game.Tap("_gameplaySettingsSelect");
    game.TapText("GameplayFree");
    game.Tap("_team1Color");
    game.Tap("_carID");
    // Takes away the last character of the field, so that the 6 replaces it instead of following
    // it.
    game.Do("key Backspace");
    game.Do("type 6");
    game.Tap("_backButton");
    game.Tap("_localMatch");

    const MatchState match = MatchState::AwaitState(game, "game");
    ASSERT_EQ(match.Cars().size(), 1U);
    EXPECT_EQ(match.LocalCar()["car"].AsString(), "car_06");
    EXPECT_NE(match.data["team_colors"].Elements()[0].AsString(), "2fa8ff");
    FinishAndLeave();
    game.Quit();
}

TEST_F(LocalMatch, TenInARowLeaveNothingBehind) {
    // The pause before counting gives the match time to wind down after the menu has been asked
    // for.
    const auto playAndCount = [&] {
        game.Do("local-match 3");
        game.Wait("_goalTextPanel");
        FinishAndLeave();
        game.Do("sleep 2");
        const DataNode held = game.Ask("stats");
        return std::array{held["objects"].AsInt(), held["tweens"].AsInt(), held["routines"].AsInt()};
    };
    // The first match is the yardstick, not the state before it, so what a first match loads for
    // good does not count against the later ones.
    const std::array afterTheFirst = playAndCount();
    for (int match = 2; match <= 10; ++match) EXPECT_EQ(playAndCount(), afterTheFirst) << "match " << match;
    game.Quit();
}

// Drags a finger the way the ball lies, as the camera sees it.
void SteerAtTheBall(DrivenGame& game, const MatchState& match) {
    const auto ball = match.data["ball"].As<std::vector<float>>();
    const auto car = match.LocalCar()["position"].As<std::vector<float>>();
    const auto camera = match.data["camera_heading"].As<std::vector<float>>();
    // Angles are measured from straight ahead, growing to the right. With the camera at (0, 1), a
    // ball straight ahead gives 0 and the last move goes to (0.3, 0.34); a ball due right gives 90
    // degrees and (0.39, 0.5).
    const float angle = std::atan2(ball[0] - car[0], ball[1] - car[1]) - std::atan2(camera[0], camera[1]);
    game.Do("press 0.3 0.5");
    // A short move and then the full one. As shares of a 16:9 screen, 0.09 across and 0.16 down
    // are equally long (0.09 * 16 = 0.16 * 9), so the drag keeps its angle.
    for (const float reach : {0.25F, 1.0F})
        game.Do(
            fmt::format("move {} {}", 0.3F + 0.09F * reach * std::sin(angle), 0.5F - 0.16F * reach * std::cos(angle)));
    game.Do("sleep 0.2");
    game.Do("release");
}

TEST(Goals, ReachTheServerAndSurviveTheLossOfTheProfile) {
    const TemporaryFolder folder;

    const auto savedGoals = [&] {
        return DataNode::Parse(*ReadFile(folder / "playerData.json"), "profile")["totalGoalCount"].AsInt();
    };
    {
        // Alone on the pitch, a car that chases the ball scores sooner or later.
        DrivenGame game(WithUndisturbedPlayer(folder), {"--developer", "--stepped"});
        game.Tap("oldMenuDebug_Button");
        game.Do("seed 3");
        game.Tap("_debugButton");
        game.Tap("_gameplaySettingsSelect");
        game.TapText("GameplayFree");
        game.Tap("_backButton");
        game.Tap("_localMatch");
        MatchState::AwaitState(game, "game");
        // The condition also does the steering: each poll that finds no goal drags once more
        // towards where the ball is now.
        MatchState::Await(game, [&](const MatchState& match) {
            if (match.State() == "score") return true;
            SteerAtTheBall(game, match);
            return false;
        });
        MatchState::AwaitState(game, "game");
        game.Do("key q");
        game.Tap("exit_Button");
        game.Quit();
    }
    EXPECT_EQ(savedGoals(), 1);

    // Writing the profile anew wipes the goal count from the folder, so the 1 expected after
    // loading has to come from elsewhere than the file.
    DrivenGame game(WithUndisturbedPlayer(folder), {"--speed", "4"});
    game.WaitGone("loader_Canvas");
    EXPECT_EQ(savedGoals(), 1);
    game.Quit();
}

}  // namespace
}  // namespace korvalen
