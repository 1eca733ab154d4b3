/*
 * Plays quick matches from the menu to the results and on into rematches, reconnections and
 * payouts. Tests first shorten the match, lengthen the search or make kick-offs score, then launch
 * the games that take these changes up. Games that are killed and entered again under the same
 * name show what the server and the saved profile remember. The payouts are checked twice, by the
 * coins that the menu shows and by the counters in the profile.
 */
#include <gmock/gmock.h>

#include "e2e/match_state.h"
#include "e2e/online_world.h"

namespace korvalen {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

struct QuickMatch : testing::Test, OnlineWorld {
    static void ChooseTeamSize(DrivenGame& game, int size) {
        game.Tap("gameModes_Button");
        game.Tap("mode" + std::to_string(size) + "_Button");
    }

    // Who drives what, in which team.
    static std::vector<std::string> LineUp(const MatchState& match) {
        std::vector<std::string> cars;
        for (const DataNode& car : match.Cars()) {
            cars.push_back(car["name"].AsString() + " " + car["car"].AsString() + " " +
                           std::to_string(car["team"].AsInt()));
        }
        return cars;
    }

    static int Humans(const MatchState& match) {
        return static_cast<int>(
            std::ranges::count_if(match.Cars(), [](const DataNode& car) { return !car["bot"].AsBool(); }));
    }

    // The coins that the results promise.
    static int CoinReward(DrivenGame& game) {
        // Has to be called while the results are up. std::stoi accepts the sign, so "+15" gives
        // 15; if no text begins with a plus, the reward counts as 0.
        game.WaitText("+");
        for (const std::string& text : game.Texts()) {
            if (text.starts_with('+')) return std::stoi(text);
        }
        return 0;
    }
};

TEST_F(QuickMatch, ANewPlayerMeetsABotAndKeepsWhatTheyEarn) {
    SetMatchLength(1);
    Player game = Enter("ann");
    EXPECT_THAT(game->Texts(),
                testing::AllOf(Contains(StartsWith("Guest")), IsSupersetOf({"100", "50", "Modes\n1vs1"})));
    game->Tap("play_Button");
    game->Wait("GUIViewJoinRandomMatch");
    game->Wait("matchTitle_Text");
    // Nobody else is searching, so the opponent is a bot.
    EXPECT_EQ(Humans(MatchState::Of(*game)), 1);
    EXPECT_THAT(game->Texts(), Contains("Draw"));
    const std::string coins = std::to_string(100 + CoinReward(*game));
    game->Tap("exit_Button");
    game->WaitText(coins);
    // On the way out the menu says that no room is left, then that there is no party to go back to, and the results
    // say it once more.
    EXPECT_THAT(game->Ask("presence").As<std::vector<std::string>>(),
                ElementsAre("menu", "matchmaking", "match", "match", "menu", "menu", "menu"));
    game->Quit();

    // Without its saved profile, the game has only the server's word.
    KillServer();
    // The new server starts on the old one's folder, so what the player gets back has to have been
    // saved there and not just held in memory.
    StartServer();
    std::filesystem::remove(FolderOf("ann") / "playerData.json");
    game = Enter("ann");
    EXPECT_THAT(game->Texts(), IsSupersetOf({coins, std::string("1")}));
    EXPECT_EQ(ProfileOf("ann")["attemptCount"].AsInt(), 1);
    game->Quit();
}

TEST_F(QuickMatch, StrangersShareAMatchAndARematch) {
    SetMatchLength(2);
    // Long enough for all three players to begin their search before bots take the free places.
    SetSearchTime(9);
    ScoreFromEveryKickOff();

    // A replay is no longer than its round, which the warm-up is part of.
    ReplaceInAsset("sim/game.json", R"("Warmup": 2)", R"("Warmup": 6)");
    const Player ann = Enter("ann");
    const Player bob = Enter("bob");
    const Player duellist = Enter("cy");
    for (DrivenGame* game : {ann.get(), bob.get()}) ChooseTeamSize(*game, 2);
    ann->Tap("play_Button");
    ann->WaitText("Waiting for players (1/4)");
    // Searches for a match of two in between the others, and must end up neither in their match
    // nor with either of them.
    duellist->Tap("play_Button");
    bob->Tap("play_Button");

    const MatchState seenByAnn = MatchState::AwaitState(*ann, "game");
    EXPECT_EQ(Humans(seenByAnn), 2);
    // Bob's game may not have all four cars yet when Ann's is already playing.
    EXPECT_EQ(LineUp(MatchState::Await(*bob, [](const MatchState& match) { return match.Cars().size() == 4; })),
              LineUp(seenByAnn));

    ann->Tap("_skipReplayButton");
    ann->Tap("emojiButton_2");
    // One of two humans skipping is not enough: the replay has to run on for half a second more,
    // until Bob skips it too.
    EXPECT_THAT(ann->Try("wait-gone replayFrame 0.5"), StartsWith("error"));
    bob->Do("tap _skipReplayButton 5");
    // Ann's emoji shows up on the away side, for she is Bob's opponent.
    bob->Wait("emojiDisplayAway_Panel");

    for (DrivenGame* game : {ann.get(), bob.get()}) game->Wait("matchTitle_Text");
    const std::vector<int> score = MatchState::Of(*ann).Score();
    EXPECT_EQ(score, (std::vector{1, 0}));
    EXPECT_EQ(MatchState::Of(*bob).Score(), score);
    EXPECT_EQ(Humans(MatchState::Of(*duellist)), 1);

    // The first win asks for a rating.
    for (DrivenGame* game : {ann.get(), bob.get()}) game->Try("tap rateUsClose_Button 1");
    ann->Tap("_rematchButton");
    // The two bots agree to a rematch by themselves; with Ann that makes three of four.
    bob->WaitText("Rematch (3/4)");
    bob->Tap("_rematchButton");
    // The old results have to go first, or the next wait would be met by them at once.
    for (DrivenGame* game : {ann.get(), bob.get()}) game->WaitGone("matchTitle_Text");
    for (DrivenGame* game : {ann.get(), bob.get()}) game->Wait("matchTitle_Text");
    EXPECT_EQ(ProfileOf("ann")["attemptCount"].AsInt(), 2);
    // They play against each other and each match has a winner, so two matches make two wins,
    // however they are shared out.
    EXPECT_EQ(ProfileOf("ann")["winCount"].AsInt() + ProfileOf("bob")["winCount"].AsInt(), 2);
    for (DrivenGame* game : {ann.get(), bob.get(), duellist.get()}) game->Quit();
}

TEST_F(QuickMatch, AKilledPlayerReturnsToTheSameMatch) {
    ScoreFromEveryKickOff();
    Player game = Enter("ann");
    game->Tap("play_Button");
    game->WaitText("GOAL!");
    const MatchState before = MatchState::Of(*game);
    // Cut off without the chance to leave the match, which goes on at the server.
    game->Kill();

    game = Enter("ann");
    game->WaitText("Do you want to reconnect to the running match?");
    game->TapText("Yes");
    game->Wait("scoreboard");
    const MatchState after = MatchState::Of(*game);
    EXPECT_EQ(LineUp(after), LineUp(before));
    EXPECT_EQ(after.LocalCar()["name"].AsString(), before.LocalCar()["name"].AsString());
    // Vectors compare the first team's goals first and the second's only on a tie. Goals may have
    // been added while the player was away.
    EXPECT_GE(after.Score(), before.Score());
    EXPECT_GT(after.data["tick"].AsInt(), before.data["tick"].AsInt());
    EXPECT_LE(after.data["seconds_left"].AsFloat(), before.data["seconds_left"].AsFloat());
    game->Quit();
}

TEST_F(QuickMatch, AMatchOnTheGamesOwnServerIsNotOfferedAgainOnceThatServerHasStopped) {
    ScoreFromEveryKickOff();
    Player game = EnterOnOwnServer("ann");
    game->Tap("play_Button");
    game->WaitText("GOAL!");
    // Takes the server and its match along, so there is nothing to return to.
    game->Quit();

    // The question would be up as the loader goes.
    game = EnterOnOwnServer("ann");
    ASSERT_THAT(game->Texts(), Not(Contains("Do you want to reconnect to the running match?")));
    game->Tap("play_Button");
    game->WaitText("GOAL!");
    game->Quit();
}

TEST_F(QuickMatch, AFinishedMatchThatIsRejoinedPaysNothingMore) {
    SetMatchLength(1);
    Player game = Enter("ann");
    game->Tap("play_Button");
    // The reward is read before the kill and added to the 100 coins of a new player.
    const int coins = 100 + CoinReward(*game);
    game->Kill();

    game = Enter("ann");
    game->TapText("Yes");
    // The rejoined match is already over, and its bot is the one who has agreed to a rematch.
    game->WaitText("Rematch (1/2)");
    game->Tap("exit_Button");
    game->WaitText(std::to_string(coins));
    EXPECT_EQ(ProfileOf("ann")["attemptCount"].AsInt(), 1);
    // A draw is worth one point, and coming back does not add a second.
    EXPECT_EQ(ProfileOf("ann")["pointCount"].AsInt(), 1);
    game->Quit();
}

// Killed once the profile has saved a won match as settled, with what it owes, and before the journal has heard of it:
// the next start pays it once, and the match, which a rejoin brings back with its results, pays nothing more.
TEST_F(QuickMatch, AWonMatchThatAKillCutsOffIsPaidOnceAtTheNextStartAndNotAgainWhenRejoined) {
    SetMatchLength(2);
    ScoreFromEveryKickOff();
    Player game = Enter("ann");
    // Set before the match starts, so that the game is cut off as soon as the won match is saved
    // as owed.
    game->Do("die-once-owed");
    game->Tap("play_Button");
    // The wait has to end with the game's death and not with the results.
    EXPECT_THAT(game->Try("wait matchTitle_Text 60"), HasSubstr("died"));
    game->Kill();
    DataNode profile = ProfileOf("ann");
    ASSERT_EQ(profile["owedGrants"].Elements().size(), 1U);
    const DataNode owed = profile["owedGrants"].Elements()[0];
    // The numbers below hold for a win that earns a chest, so the test stops here if this match
    // was not one.
    ASSERT_TRUE(owed["winsMatch"].AsBool() && owed["earnsChest"].AsBool());
    EXPECT_EQ(profile["chestSlotDatas"].Elements()[0]["status"].AsString(), "locked");
    // Nothing has been paid yet, so the menu should come to show 100 plus what is owed.
    const std::string coins = std::to_string(100 + owed["coin"].AsInt());

    game = Enter("ann");
    game->TapText("Yes");
    game->WaitText("Rematch (1/2)");
    game->Tap("exit_Button");
    game->WaitText(coins);
    profile = ProfileOf("ann");
    EXPECT_TRUE(profile["owedGrants"].Elements().empty());
    // One match, one win, three points for it and one chest. Paying again after the rejoin would
    // raise these.
    EXPECT_EQ(std::tuple(profile["attemptCount"].AsInt(), profile["winCount"].AsInt(), profile["pointCount"].AsInt(),
                         profile["chestEarnedCount"].AsInt()),
              std::tuple(1, 1, 3, 1));
    // The chest was in the first slot before the restart; a second payment would have filled this
    // one.
    EXPECT_EQ(profile["chestSlotDatas"].Elements()[1]["status"].AsString(), "empty");
    game->Quit();
}

TEST_F(QuickMatch, TheRemoteConfigurationSetsTeamSizeNitroAndButtons) {
    // Written before the game enters, so that it starts with these values: teams of three make six
    // cars, and the nitro button is gone.
    SetRemoteConfiguration(R"({"default_mode": 3, "nitro_on_off": 0, "revert_buttons": 1})");
    const Player game = Enter("ann");
    EXPECT_THAT(game->Texts(), Contains("Modes\n3vs3"));
    game->Tap("play_Button");
    game->Wait("dashButton");
    game->Do("key q");
    EXPECT_EQ(MatchState::Of(*game).Cars().size(), 6U);
    EXPECT_THAT(game->Widgets(), testing::Not(Contains("nitroButton")));
    EXPECT_LT(game->Ask("where dashButton 30").Elements()[0].AsFloat(), 0.8F);

    // Nor does Q end an online match.
    MatchState::AwaitState(*game, "game");
    game->Do("key q");
    // No full time within a second of the key, so the match is still running.
    EXPECT_THAT(game->Try("wait-text FULL 1"), StartsWith("error"));
    game->Quit();
}

}  // namespace
}  // namespace korvalen
