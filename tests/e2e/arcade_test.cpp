#include <gmock/gmock.h>

#include "e2e/arcade_player.h"
#include "support/temporary_folder.h"

namespace korvalen {

namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

struct Arcade : testing::Test {
    DataNode Match(ArcadePlayer& player) { return player.game.Ask("arcade"); }
    std::vector<int> Score(ArcadePlayer& player) { return Match(player)["score"].As<std::vector<int>>(); }

    TemporaryFolder folder;
};

TEST_F(Arcade, ItsTutorialTeachesSteeringDashingAndScoringAndNeverComesBack) {
    {
        ArcadePlayer player(folder.Root());
        DrivenGame& game = player.game;
        game.WaitText("Touch the screen to start your engine.");
        player.ExpectEveryTextKnown();

        // The goals stay shut until the dash has been learnt.
        game.Do("arcade-shoot home");
        game.Do("sleep 2");
        EXPECT_EQ(Score(player), (std::vector{0, 0}));

        for (const char* command : {"press 0.5 0.7", "sleep 0.1", "move 0.5 0.5"}) game.Do(command);
        game.WaitText("Keep your finger down and drag to steer. Drive to the ball!");
        game.WaitText("Dash!");
        player.ExpectEveryTextKnown();
        game.Do("arcade-shoot home");
        game.Do("sleep 2");
        EXPECT_EQ(Score(player), (std::vector{0, 0}));

        // A first dash asks for the meter to be filled again, a second opens the goal.
        game.Do("release");
        game.WaitText("Charge up");
        EXPECT_TRUE(player.ShowsText("1/3"));
        player.ExpectEveryTextKnown();
        for (const char* command : {"press 0.5 0.5", "sleep 0.1", "move 0.3 0.5"}) game.Do(command);
        game.WaitText("Dash!");
        game.Do("release");
        game.WaitText("The goal is open. Push the ball into it!");
        player.ExpectEveryTextKnown();

        game.Do("arcade-shoot home");
        game.WaitText("You are ready to play!");
        EXPECT_EQ(Score(player), (std::vector{1, 0}));
        game.Wait("playButton");
        EXPECT_EQ(player.State(), "menu");
        EXPECT_FALSE(player.Shows("skipTutorialButton"));
        game.Quit();
    }
    ArcadePlayer again(folder.Root());
    again.game.Wait("playButton");
    EXPECT_THAT(again.game.Texts(), Not(Contains("Welcome!")));
    EXPECT_FALSE(again.Shows("skipTutorialButton"));
    again.game.Quit();
}

TEST_F(Arcade, ItsTutorialCanBeSkippedHalfwayAndLeavesTheGoalsOpen) {
    {
        ArcadePlayer player(folder.Root());
        DrivenGame& game = player.game;
        for (const char* command : {"press 0.5 0.7", "sleep 0.1", "move 0.5 0.5"}) game.Do(command);
        game.WaitText("Dash!");
        game.Do("release");
        game.WaitText("Charge up");
        player.SkipTutorial();
        for (const char* panel : {"Charge up", "Dash!", "Steer", "Score!", "1/3"}) {
            EXPECT_THAT(game.Texts(), Not(Contains(panel)));
        }
        game.Quit();
    }
    ArcadePlayer again(folder.Root());
    again.game.Wait("playButton");
    EXPECT_FALSE(again.Shows("skipTutorialButton"));
    again.game.Tap("playButton");
    again.ScoreAndEnd("home");
    again.game.Quit();
}

TEST_F(Arcade, AMatchShowsItsClockScoreRageAndGoalsAndEndsOnItsResults) {
    ArcadePlayer player(folder.Root());
    DrivenGame& game = player.game;
    player.SkipTutorial();
    EXPECT_TRUE(player.ShowsText("1v1 match  ·  01:15"));
    game.Tap("playButton");
    game.WaitText("Dash into the ball when the meter is full!");
    player.ExpectEveryTextKnown();
    game.WaitText("Go!");
    player.AwaitState("game");
    EXPECT_THAT(game.Texts(), IsSupersetOf({"01:15", "0", "DASH"}));

    // Steering fills the rage meter.
    for (const char* command : {"press 0.5 0.7", "sleep 0.1", "move 0.3 0.6", "sleep 1.5"}) game.Do(command);
    EXPECT_TRUE(Match(player)["cars"].Elements()[0]["rage"].AsBool());
    game.Do("release");

    // Nobody touched the ball on its way in from the kick-off, so the banner names no one.
    game.Do("arcade-shoot away");
    player.AwaitState("goal");
    EXPECT_THAT(game.Texts(), IsSupersetOf({"G", "O", "A", "L", "!"}));
    EXPECT_EQ(Score(player), (std::vector{0, 1}));
    for (const DataNode& car : Match(player)["cars"].Elements()) {
        EXPECT_THAT(game.Texts(), Not(Contains(car["name"].AsString())));
    }
    player.ExpectEveryTextKnown();
    player.AwaitState("game");
    game.Do("key f");
    game.WaitText("You lose!");
    player.ExpectEveryTextKnown();
    // At the season's first match there is nothing to lose.
    EXPECT_FALSE(player.ShowsText("Quitting now loses your season progress"));
    EXPECT_FALSE(player.Shows("nextMatchButton"));

    // A rematch of the season's first match, which waits for the advert that has come due, and then a win goes on to
    // the season's second match.
    game.Do("advance-calendar 600");
    game.Tap("reMatchButton");
    game.Wait("advert");
    game.Do("sleep 8");
    EXPECT_EQ(player.State(), "menu");
    game.Tap("advertCloseButton");
    game.WaitText("01:15");
    player.ScoreAndEnd("home");
    EXPECT_FALSE(player.Shows("reMatchButton"));
    game.Tap("nextMatchButton");
    game.WaitText("01:15");
    EXPECT_EQ(Match(player)["cars"].Elements().size(), 3);
    player.ScoreAndEnd("away");
    EXPECT_TRUE(player.ShowsText("Quitting now loses your season progress"));
    // The first win asked for a rating, and only it.
    EXPECT_EQ(player.ratingsAsked, 1);

    // The loss has cost the season its progress.
    player.GoHome();
    game.WaitText("1v1 match  ·  01:15");
    game.Quit();
}

}  // namespace

}  // namespace korvalen
