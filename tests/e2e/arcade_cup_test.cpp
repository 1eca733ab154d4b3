#include <algorithm>
#include <string_view>

#include <gmock/gmock.h>

#include "e2e/arcade_player.h"
#include "support/temporary_folder.h"

namespace korvalen {

namespace {

using testing::ElementsAre;

struct ArcadeCup : testing::Test {
    // A round of the cup, from its screen back to it.
    static void PlayRound(ArcadePlayer& player, const std::string& scorer) {
        player.game.Tap("tournamentPlayButton");
        player.ScoreAndEnd(scorer);
        player.game.Tap(player.Shows("homeButton") ? "homeButton" : "quitButton");
        player.AwaitState("menu");
    }

    TemporaryFolder folder;
};

TEST_F(ArcadeCup, FiveWinsPayItsPrizeOnceALossEndsTheRunAndTheNextDayBringsANewCup) {
    int coins = 0;
    {
        ArcadePlayer player(folder.Root());
        DrivenGame& game = player.game;
        player.SkipTutorial();
        game.Tap("tournamentEnterButton");
        game.WaitText("Daily Cup");
        player.ExpectEveryTextKnown();
        coins = player.SavedProfile()["coin"].AsInt();
        for (const char* round : {"Round 1", "Round 2", "Quarter-final", "Semi-final", "Final"}) {
            // The round to play is ticked in the bracket and named on Play.
            game.WaitText(round);
            EXPECT_EQ(std::ranges::count(game.Texts(), round), 2) << round;
            PlayRound(player, "home");

            // The third win has also ended the training season, whose pass opens over the main menu and not behind
            // the cup's screen.
            if (round == std::string_view("Quarter-final")) {
                game.Tap("seasonPassCollectButton");
                game.Tap("tournamentEnterButton");
            }
            player.ExpectEveryTextKnown();
        }
        game.Tap("tournamentCollectBonusButton");
        game.WaitText("coins for winning the Daily Cup");
        player.ExpectEveryTextKnown();
        const int prize = player.SavedProfile()["coin"].AsInt() - coins;
        EXPECT_GE(prize, 1500);
        EXPECT_LE(prize, 2000);
        EXPECT_TRUE(player.ShowsText("+" + std::to_string(prize)));
        game.Tap("tournamentRewardOkButton");
        EXPECT_FALSE(player.Shows("tournamentCollectBonusButton"));
        EXPECT_FALSE(player.Shows("tournamentPlayButton"));
        coins += prize;
        game.Quit();
    }

    // The prize is not there to collect again, and tomorrow's cup begins at its first round.
    ArcadePlayer player(folder.Root());
    DrivenGame& game = player.game;
    game.Tap("tournamentEnterButton");
    game.WaitText("Daily Cup");
    EXPECT_FALSE(player.Shows("tournamentCollectBonusButton"));
    EXPECT_EQ(player.SavedProfile()["coin"].AsInt(), coins);
    game.Do("advance-calendar 86400");
    game.Wait("tournamentPlayButton");
    game.WaitText("Round 1");
    player.ExpectEveryTextKnown();

    // A loss is the end of the day's run. A day away has made an advert due on the way back.
    PlayRound(player, "away");
    game.Tap("advertCloseButton");
    // Without the premium there is no second chance either: the screen only closes.
    game.WaitText("Daily Cup");
    EXPECT_THAT(game.Widgets(), ElementsAre("closeTournamentButton"));
    player.ExpectEveryTextKnown();
    EXPECT_EQ(player.SavedProfile()["coin"].AsInt(), coins);
    game.Quit();
}

// Closing the game on the end screen undoes nothing: the round lost stays lost, the round won stays won.
TEST_F(ArcadeCup, ARoundsResultOutlivesAKillOnTheEndScreen) {
    {
        ArcadePlayer player(folder.Root());
        player.SkipTutorial();
        player.game.Tap("tournamentEnterButton");
        player.game.WaitText("Round 1");
        player.game.Tap("tournamentPlayButton");
        player.ScoreAndEnd("home");
        player.game.Kill();
    }
    {
        ArcadePlayer player(folder.Root());
        DrivenGame& game = player.game;
        game.Wait("playButton");
        const DataNode profile = player.SavedProfile();
        EXPECT_EQ(profile["pointCount"].AsInt(), 1);
        EXPECT_EQ(profile["attemptCount"].AsInt(), 1);
        EXPECT_EQ(profile["experience"].AsInt(), 5);
        game.Tap("tournamentEnterButton");
        game.WaitText("Round 2");
        EXPECT_EQ(std::ranges::count(game.Texts(), "Round 2"), 2);

        game.Tap("tournamentPlayButton");
        player.ScoreAndEnd("away");
        game.Kill();
    }
    ArcadePlayer player(folder.Root());
    DrivenGame& game = player.game;
    game.Tap("tournamentEnterButton");
    game.WaitText("Daily Cup");
    EXPECT_THAT(game.Widgets(), ElementsAre("closeTournamentButton"));
    EXPECT_EQ(player.SavedProfile()["attemptCount"].AsInt(), 2);
    game.Quit();
}

}  // namespace

}  // namespace korvalen
