#include <chrono>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "e2e/match_state.h"
#include "e2e/two_server_world.h"
#include "server/test_player.h"

namespace korvalen {
namespace {

using namespace protocol::service;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Run under tools/scripts/with_postgres; skipped without it.
struct TwoServers : testing::Test, TwoServerWorld {
    explicit TwoServers(bool restartsDatabase = false, Regions regions = Regions::Two)
        : TwoServerWorld(restartsDatabase, regions) {}

    void SetUp() override {
        if (const char* why = Unavailable()) GTEST_SKIP() << why;
    }

    // The match's results, and back to the menu or the party's lobby.
    static Earnings Finish(DrivenGame& game, const std::string& next = "play_Button") {
        const Earnings earned = ReadResults(game);
        game.Tap("exit_Button");
        game.Wait(next);
        return earned;
    }

    // Opens the list afresh until the friend is in it and the other is not, for at most the seconds.
    static void AwaitOnlineFriends(DrivenGame& game, const std::string& online, const std::string& offline,
                                   double seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (true) {
            OpenFriends(game, "onlineFriends");
            // The list is replaced whole, so a row that has come tells that the list has.
            const bool isListed = game.Try("wait-text " + online + " 1") == "ok";
            if (isListed && std::ranges::count(game.Texts(), offline) == 0) return;
            if (std::chrono::steady_clock::now() > deadline) {
                throw std::runtime_error(fmt::format("{} is still listed online, or {} is not", offline, online));
            }
        }
    }
};

TEST_F(TwoServers, FriendsAtEachSeeEachOtherFormAPartyAndFinishAMatch) {
    SetMatchLength(1);
    SetSearchTime(3);
    const auto [ann, bob] = Meet({{"Annika", ServerIn("eu")}, {"Bobby", ServerIn("us")}});
    // Where a player's presence is kept is the server that their game plays at.
    EXPECT_EQ(RegionOf("Annika"), "eu");
    EXPECT_EQ(RegionOf("Bobby"), "us");

    Befriend(*ann, *bob, "Bobby");
    AwaitInList(*ann, "onlineFriends", "wait-text \"In menu\"");
    AwaitInList(*bob, "onlineFriends", "wait-text \"In menu\"");
    EXPECT_THAT(bob->Texts(), Contains("Annika"));

    // Annika's party is held at her server, where Bobby's game follows it.
    TapInList(*ann, "onlineFriends", "inviteButton");
    bob->Tap("acceptButton");
    bob->Tap("ready_Button");
    ann->Wait("readyText_01");
    ann->Tap("play_Button");
    for (DrivenGame* game : {ann.get(), bob.get()}) game->Wait("matchTitle_Text");
    const std::vector<DataNode> cars = MatchState::Of(*ann).Cars();
    EXPECT_EQ(std::ranges::count_if(cars, [](const DataNode& car) { return !car["bot"].AsBool(); }), 2);
    EXPECT_EQ(MatchState::Of(*bob).Score(), MatchState::Of(*ann).Score());

    const Earnings annEarned = Finish(*ann, "premadeRoomName_Panel");
    const Earnings bobEarned = Finish(*bob, "ready_Button");
    EXPECT_EQ(annEarned.points, bobEarned.points) << "on one team";
    AwaitTotals("Annika", kStart.After(annEarned));
    AwaitTotals("Bobby", kStart.After(bobEarned));
    EXPECT_EQ(RegionOf("Annika"), "eu");
    EXPECT_EQ(RegionOf("Bobby"), "us");
    for (DrivenGame* game : {ann.get(), bob.get()}) game->Quit();
    EXPECT_EQ(ProfileTotalsOf("Annika"), kStart.After(annEarned));
    EXPECT_EQ(ProfileTotalsOf("Bobby"), kStart.After(bobEarned));
}

TEST_F(TwoServers, AKilledServersPlayersGoOfflineAreToldAndPlayOnAtTheOtherWithNothingLost) {
    SetMatchLength(1);
    // Annika reaches her server over a link of her own, which is cut as her match ends, so that what she earned is
    // still on its way when the server dies.
    FaultyProxy annLink(ServerIn("eu").address);
    const auto [ann, bob] = Meet({{"Annika", ServerIn("eu", annLink)}, {"Bobby", ServerIn("us")}});
    Befriend(*bob, *ann, "Annika");

    // Cydonia plays at eu without a game, so that nothing brings her back once it has gone.
    Network network;
    TestPlayer cyd(network, ServerIn("eu"));
    ASSERT_EQ(cyd.Send({kChangeDisplayName, {"Cydonia"}}), 0);
    ASSERT_EQ(cyd.Send({kInGameStatus, {"menu"}}), 0);
    Search(*bob, "Cydonia", "tap addFriendButton");
    ASSERT_EQ(cyd.Send({kAcceptFriendRequest, {cyd.Receive(kFriendRequest).at(0)}}), 0);
    AwaitInList(*bob, "onlineFriends", "wait-text Cydonia");
    EXPECT_THAT(bob->Texts(), Contains("Annika"));

    ann->Tap("play_Button");
    ann->WaitText("FULL TIME");
    annLink.SetConditions({.isCut = true});
    const Earnings first = ReadResults(*ann);
    EXPECT_EQ(TotalsOf("Annika"), kStart);
    KillServer("eu");
    const auto killed = std::chrono::steady_clock::now();
    annLink.SetConditions({});

    ann->WaitText("Lost the connection to the server. Now playing on US East.");
    ann->Tap("_okButton");
    EXPECT_THAT(bob->Texts(), Not(Contains(HasSubstr("Lost the connection"))));
    // Annika's game has moved on, and is online again at once; Cydonia is seen to be gone.
    const double left = 30 - std::chrono::duration<double>(std::chrono::steady_clock::now() - killed).count();
    AwaitOnlineFriends(*bob, "Annika", "Cydonia", left);
    EXPECT_EQ(RegionOf("Annika"), "us");

    ann->Tap("play_Button");
    const Earnings second = Finish(*ann);
    const Totals expected = kStart.After(first).After(second);
    AwaitTotals("Annika", expected);
    for (DrivenGame* game : {ann.get(), bob.get()}) game->Quit();
    EXPECT_EQ(ProfileTotalsOf("Annika"), expected);
    EXPECT_EQ(CountUnsentChanges("Annika"), 0U);
}

// Annika's own link drops her connections, while the other server still answers.
TEST_F(TwoServers, AShortDropOnThePlayersSideLeavesTheMatchToRejoinAtItsServer) {
    FaultyProxy annLink(ServerIn("eu").address);
    const auto [ann] = Meet({{"Annika", ServerIn("eu", annLink)}});
    ann->Tap("play_Button");
    const int tick = MatchState::AwaitState(*ann, "game").data["tick"].AsInt();
    annLink.DropConnections();
    ann->Wait("GUIViewReconnecting");
    ann->WaitGone("GUIViewReconnecting");
    ann->Wait("scoreboard");
    EXPECT_GT(MatchState::Of(*ann).data["tick"].AsInt(), tick);
    EXPECT_THAT(ann->Texts(), Not(Contains(HasSubstr("Lost the connection"))));
    EXPECT_EQ(RegionOf("Annika"), "eu");
    ann->Quit();
}

struct TwoServersOfARegion : TwoServers {
    TwoServersOfARegion() : TwoServers(false, Regions::One) {}
};

TEST_F(TwoServersOfARegion, APlayerToldOfOneJoinsTheQuickMatchOpenedAtTheOtherAndPlaysIt) {
    SetMatchLength(1);
    SetSearchTime(60);
    const auto [ann, bob] = Meet({{"Annika", ServerIn("eu")}, {"Bobby", ServerIn("eu2")}});
    ann->Tap("play_Button");
    ann->WaitText("Waiting for players (1/2)");
    AwaitOfferedRooms(1);

    // Bobby's server has no room open, and sends his game to Annika's.
    bob->Tap("play_Button");
    for (DrivenGame* game : {ann.get(), bob.get()}) game->Wait("matchTitle_Text");
    for (DrivenGame* game : {ann.get(), bob.get()}) {
        const std::vector<DataNode> cars = MatchState::Of(*game).Cars();
        EXPECT_EQ(std::ranges::count_if(cars, [](const DataNode& car) { return !car["bot"].AsBool(); }), 2);
    }
    EXPECT_EQ(MatchState::Of(*bob).Score(), MatchState::Of(*ann).Score());
    const Earnings annEarned = Finish(*ann);
    const Earnings bobEarned = Finish(*bob);
    AwaitTotals("Annika", kStart.After(annEarned));
    AwaitTotals("Bobby", kStart.After(bobEarned));
    AwaitOfferedRooms(0);
    for (DrivenGame* game : {ann.get(), bob.get()}) game->Quit();
}

struct TwoServersAndARestart : TwoServers {
    TwoServersAndARestart() : TwoServers(true) {}
};

TEST_F(TwoServersAndARestart, RunningMatchesEndNormallyNobodyIsGivenANewAccountAndEveryChangeArrivesOnce) {
    SetMatchLength(4);
    auto [ann, bob, cyd] = Meet({{"Annika", ServerIn("eu")}, {"Bobby", ServerIn("us")}, {"Cydonia", ServerIn("eu")}});
    cyd->Quit();
    ASSERT_EQ(CountAccounts(), 3);

    // A match at each server, whose end and whose rewards come while the database is down.
    for (DrivenGame* game : {ann.get(), bob.get()}) game->Tap("play_Button");
    for (DrivenGame* game : {ann.get(), bob.get()}) MatchState::AwaitState(*game, "game");
    StopDatabase();
    // A returning player, who waits to be let in.
    cyd = Launch(ServerIn("eu"), "Cydonia");
    const Earnings annEarned = Finish(*ann);
    const Earnings bobEarned = Finish(*bob);
    cyd->WaitText("Trying to connect server...");
    StartDatabase();

    AwaitLoader(*cyd);
    AwaitTotals("Annika", kStart.After(annEarned));
    AwaitTotals("Bobby", kStart.After(bobEarned));
    EXPECT_EQ(TotalsOf("Cydonia"), kStart);
    EXPECT_EQ(CountAccounts(), 3);
    EXPECT_EQ(RegionOf("Annika"), "eu");
    EXPECT_EQ(RegionOf("Bobby"), "us");
    for (DrivenGame* game : {ann.get(), bob.get(), cyd.get()}) game->Quit();
    EXPECT_EQ(ProfileTotalsOf("Annika"), kStart.After(annEarned));
    EXPECT_EQ(ProfileTotalsOf("Bobby"), kStart.After(bobEarned));
    EXPECT_EQ(ProfileTotalsOf("Cydonia"), kStart);
    for (const char* name : {"Annika", "Bobby", "Cydonia"}) EXPECT_EQ(CountUnsentChanges(name), 0U) << name;
}

}  // namespace
}  // namespace korvalen
