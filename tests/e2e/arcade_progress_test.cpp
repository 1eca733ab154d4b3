#include <algorithm>

#include <gmock/gmock.h>

#include "base/files.h"
#include "e2e/arcade_player.h"
#include "support/child_process.h"
#include "support/temporary_folder.h"

namespace korvalen {

namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

struct ArcadeProgress : testing::Test {
    static DataNode PlayerCar(ArcadePlayer& player) { return player.game.Ask("arcade")["cars"].Elements()[0]; }

    // The end board names the home side right under its header.
    static std::string HomeTeamName(ArcadePlayer& player) {
        const std::vector<std::string> texts = player.game.Texts();
        return texts.at(std::ranges::find(texts, "You win!") - texts.begin() + 1);
    }

    // Until the season bar on the main menu has lit so many nodes and stands still at the last of them.
    static DataNode AwaitSeasonBar(ArcadePlayer& player, int lit) {
        for (int step = 0; step < 10 * ChildProcess::kPatienceSeconds; ++step) {
            const DataNode bar = player.game.Ask("arcade")["season_bar"];
            if (bar["lit"].AsInt() == lit && player.Shows("playButton")) return bar;
            player.game.Do("sleep 0.1");
        }
        throw std::runtime_error("the season bar never lit " + std::to_string(lit) + " nodes");
    }

    static void Play(ArcadePlayer& player, const std::string& scorer) {
        player.game.Tap("playButton");
        player.ScoreAndEnd(scorer);
        player.GoHome();
    }

    TemporaryFolder folder;
};

TEST_F(ArcadeProgress, ThreeWinsFinishTheFirstSeasonWhoseCarIsPutOnAndAllOfItOutlivesARestart) {
    std::string team;
    {
        ArcadePlayer player(folder.Root());
        DrivenGame& game = player.game;
        player.SkipTutorial();
        EXPECT_TRUE(player.ShowsText("Training Season"));
        for (int match = 0; match < 3; ++match) {
            game.Tap("playButton");
            player.ScoreAndEnd("home");
            EXPECT_EQ(HomeTeamName(player), "Blue");

            // The season's last match has only the way home.
            EXPECT_EQ(player.Shows("nextMatchButton"), match < 2);
            player.GoHome();
        }

        // The season pass shows its car a moment before it can be collected.
        game.WaitText("Welcome to Season 01!");
        game.WaitText("New car!");
        player.ExpectEveryTextKnown();
        game.Tap("seasonPassCollectButton");
        game.WaitGone("seasonPassCollectButton");
        EXPECT_TRUE(player.ShowsText("Season 01"));
        EXPECT_THAT(game.Texts(), Not(Contains("Training Season")));

        // The fourth win brings the second level and the season's second node.
        game.Tap("playButton");
        player.AwaitState("game");
        EXPECT_EQ(PlayerCar(player)["model"].AsString(), "models/cars/car_05.json");
        player.ScoreAndEnd("home");
        team = HomeTeamName(player);
        EXPECT_NE(team, "Blue");
        player.GoHome();
        EXPECT_TRUE(player.ShowsText("2\nLvl"));
        game.Quit();
    }
    ArcadePlayer again(folder.Root());
    again.game.Wait("playButton");
    EXPECT_THAT(again.game.Texts(), IsSupersetOf({"2\nLvl", "Season 01"}));

    // Four wins without a goal of the player's own have earnt 20 points: all of them went into the second level.
    const DataNode profile = again.SavedProfile();
    EXPECT_EQ(profile["league"].AsInt(), 2);
    EXPECT_EQ(profile["experience"].AsInt(), 0);
    EXPECT_EQ(profile["totalExperienceEarned"].AsInt(), 20);
    EXPECT_THAT(profile["unlockedSpinnersIDs"].As<std::vector<std::string>>(), Contains("sku_Spinner_Rocket_06"));
    again.game.Tap("playButton");
    again.AwaitState("game");
    EXPECT_EQ(PlayerCar(again)["model"].AsString(), "models/cars/car_05.json");
    again.ScoreAndEnd("home");
    EXPECT_EQ(HomeTeamName(again), team);
    again.game.Quit();
}

// A win's node of the season is kept as its end screen opens, and so is the season's last: the game killed on that
// screen finds the node won at the next start, or the next season begun there with its pass and its car, once.
TEST_F(ArcadeProgress, ASeasonsWinsOutliveAKillOnTheEndScreenAndTheLastBeginsTheNextSeasonOnce) {
    {
        ArcadePlayer player(folder.Root());
        player.SkipTutorial();
        EXPECT_FLOAT_EQ(AwaitSeasonBar(player, 1)["fill"].AsFloat(), 0.22F);
        player.game.Tap("playButton");
        player.ScoreAndEnd("home");
        EXPECT_TRUE(player.Shows("nextMatchButton"));
        player.game.Kill();
    }
    {
        ArcadePlayer player(folder.Root());
        DrivenGame& game = player.game;
        EXPECT_FLOAT_EQ(AwaitSeasonBar(player, 2)["fill"].AsFloat(), 0.5F);
        EXPECT_TRUE(player.ShowsText("Training Season"));
        EXPECT_EQ(player.SavedProfile()["seasons"]["currentMatch"].AsInt(), 1);

        Play(player, "home");
        AwaitSeasonBar(player, 3);
        game.Tap("playButton");
        player.ScoreAndEnd("home");
        // The season's last match has only the way home, as ever.
        EXPECT_FALSE(player.Shows("nextMatchButton"));
        EXPECT_TRUE(player.Shows("homeButton"));
        game.Kill();
    }
    {
        ArcadePlayer player(folder.Root());
        DrivenGame& game = player.game;
        game.WaitText("Welcome to Season 01!");
        game.WaitText("New car!");
        player.ExpectEveryTextKnown();
        game.Tap("seasonPassCollectButton");
        game.WaitGone("seasonPassCollectButton");
        EXPECT_FLOAT_EQ(AwaitSeasonBar(player, 1)["fill"].AsFloat(), 0.22F);
        EXPECT_TRUE(player.ShowsText("Season 01"));
        const DataNode profile = player.SavedProfile();
        EXPECT_EQ(profile["seasons"]["current"].AsInt(), 1);
        EXPECT_EQ(profile["seasons"]["currentMatch"].AsInt(), 0);
        EXPECT_EQ(
            std::ranges::count(profile["unlockedSpinnersIDs"].As<std::vector<std::string>>(), "sku_Spinner_Rocket_06"),
            1);
        game.Quit();
    }
    // The season's end came once: a further start opens no pass and is still in season 1.
    ArcadePlayer player(folder.Root());
    AwaitSeasonBar(player, 1);
    EXPECT_FALSE(player.Shows("seasonPassCollectButton"));
    EXPECT_TRUE(player.ShowsText("Season 01"));
    player.game.Quit();
}

TEST_F(ArcadeProgress, WithoutSeasonsTheWinTotalPicksTheMatchAndPlayStaysOpen) {
    const Path overlay = folder / "overlay";
    WriteFileAtomically(overlay / "arcade/remote.json", R"({"seasonOn": false})");
    ArcadePlayer player(folder / "player", {"--overlay", overlay});
    player.SkipTutorial();
    EXPECT_THAT(player.game.Texts(), Not(Contains("Training Season")));
    for (const int cars : {6, 4}) {
        player.game.Tap("playButton");
        player.AwaitState("game");
        EXPECT_EQ(player.game.Ask("arcade")["cars"].Elements().size(), cars);
        player.ScoreAndEnd("home");
        player.GoHome();
    }
    player.game.Tap("playButton");
    player.AwaitState("pre_game");
    player.game.Quit();
}

TEST_F(ArcadeProgress, ALockedCarShowsItsChallengeUntilPlayMeetsItAndEverySkinIsWornInTheMatch) {
    // A player of the training season two wins short of the first car for wins, which comes after the prize of
    // season 1.
    WriteFileAtomically(folder.Root() / "playerData.json", R"({"pointCount": 8})");
    ArcadePlayer player(folder.Root());
    DrivenGame& game = player.game;
    player.SkipTutorial();
    game.Tap("rightArrowButton");
    EXPECT_THAT(game.Texts(), IsSupersetOf({"Reach season 1", "0/1"}));
    EXPECT_THAT(game.Widgets(), Not(Contains("playButton")));

    // Choosing an unlocked car in the store after looking at a locked one gives Play back.
    game.Tap("garageButton");
    game.WaitText("Cars unlocked");
    EXPECT_TRUE(player.ShowsText("1/8"));
    player.ExpectEveryTextKnown();
    game.Tap("sku_Spinner_Rocket_01");
    game.Tap("storeCloseButton");
    Play(player, "away");
    Play(player, "home");
    Play(player, "home");

    // The tenth win meets the challenge: the notice puts the car on, and it drives.
    game.WaitText("New skin unlocked!");
    game.Tap("notificationPanel");
    game.Tap("playButton");
    player.AwaitState("game");
    EXPECT_EQ(PlayerCar(player)["model"].AsString(), "models/cars/car_01.json");
    // A loss, as a third win in a row would end the training season and open its pass.
    player.ScoreAndEnd("away");
    player.GoHome();

    // The wins have unlocked a topper, a ball and a field too.
    game.Tap("garageButton");
    game.WaitText("2/8");
    for (const auto& [tab, cell] : {std::pair{"hatsTab", "sku_Topper_01"},
                                    {"ballsTab", "sku_Ball_football"},
                                    {"stadiumsTab", "sku_Arena_rings"}}) {
        game.Tap(tab);
        player.ExpectEveryTextKnown();
        game.Tap(cell);
    }
    game.Tap("storeCloseButton");

    // They are worn in the match, and again after a restart.
    const auto expectWorn = [](ArcadePlayer& wearer) {
        wearer.game.Tap("playButton");
        wearer.AwaitState("game");
        const DataNode match = wearer.game.Ask("arcade");
        EXPECT_EQ(match["cars"].Elements()[0]["model"].AsString(), "models/cars/car_01.json");
        EXPECT_EQ(match["cars"].Elements()[0]["hat"].AsString(), "sku_Topper_01");
        EXPECT_EQ(match["ball_skin"].AsInt(), 1);
        EXPECT_EQ(match["field"].AsInt(), 1);
        wearer.game.Quit();
    };
    expectWorn(player);
    ArcadePlayer again(folder.Root());
    expectWorn(again);
}

}  // namespace

}  // namespace korvalen
