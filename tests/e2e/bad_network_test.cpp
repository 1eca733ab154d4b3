/*
 * Plays whole games through a proxy that delays, loses, cuts or drops their traffic, and checks
 * the screen and the stored profile. The fixture sets the route in its constructor, so a game that
 * a test launches already goes through the proxy. The tests then change the conditions around a
 * running game.
 */
#include <gmock/gmock.h>

#include "e2e/match_state.h"
#include "e2e/online_world.h"
#include "protocol/faulty_proxy.h"

namespace korvalen {
namespace {

struct BadNetwork : testing::Test, OnlineWorld {
    FaultyProxy proxy{ServerAddress()};

    BadNetwork() { RouteThrough(proxy.Address()); }
};

TEST_F(BadNetwork, TheLoaderWaitsForTheServer) {
    KillServer();
    const Player game = Launch("ann", {"--speed", "4"});
    game->WaitText("Trying to connect server...");
    // Try, since this command is meant to fail: the error shows that the loader was still up after
    // two seconds.
    EXPECT_THAT(game->Try("wait-gone loader_Canvas 2"), testing::StartsWith("error"));
    StartServer();
    AwaitLoader(*game);
    game->Wait("play_Button");
    game->Quit();
}

TEST_F(BadNetwork, ADroppedPlayerRejoinsUnaskedEvenDuringTheCatchUp) {
    const Player game = Enter("ann");
    game->Tap("play_Button");
    const int tick = MatchState::AwaitState(*game, "game").data["tick"].AsInt();
    for (int drop = 0; drop < 2; ++drop) {
        proxy.SetConditions({.delaySeconds = 0.1});
        proxy.DropConnections();
        // The first pass ends with the view up, so the second drop falls during the rejoining.
        // Waiting for the view to go keeps the next wait from being met by the earlier drop.
        game->WaitGone("GUIViewReconnecting");
        game->Wait("GUIViewReconnecting");
    }
    game->WaitGone("GUIViewReconnecting");
    game->Wait("scoreboard");
    EXPECT_GT(MatchState::Of(*game).data["tick"].AsInt(), tick);
    game->Quit();
}

TEST_F(BadNetwork, ARewardEarnedDuringAnOutageArrivesOnce) {
    SetMatchLength(1);
    Player game = Enter("ann");
    game->Tap("play_Button");
    game->WaitText("FULL TIME");
    proxy.SetConditions({.isCut = true});
    game->Wait("coinDisplay");
    game->Kill();
    EXPECT_EQ(ProfileOf("ann")["coin"].AsInt(), 100);

    proxy.SetConditions({});
    for (int start = 0; start < 2; ++start) {
        Enter("ann")->Quit();
        // The 100 coins from before, and 10 to 15 for the match. The second start would show a
        // reward granted again, as at least 120.
        EXPECT_THAT(ProfileOf("ann")["coin"].AsInt(), testing::AllOf(testing::Ge(110), testing::Le(115)));
        EXPECT_EQ(ProfileOf("ann")["pointCount"].AsInt(), 1);
    }
}

TEST_F(BadNetwork, TheOwnCarAnswersAtOnceOnASlowLink) {
    proxy.SetConditions({.delaySeconds = 0.075, .loss = 0.05});
    const Player game = Enter("ann");
    game->Tap("play_Button");
    MatchState::AwaitState(*game, "game");
    game->Do("press 0.3 0.6");
    game->Do("move 0.32 0.6");
    game->Do("sleep 0.1");

    // The round trip alone takes nine ticks.
    const DataNode answer = game->Ask("steer 0.5 0.6");
    // Two delays of 0.075 s make 0.15 s, so an answer within two ticks cannot have come from the
    // server.
    EXPECT_TRUE(answer["frames"].AsInt() <= 2 || answer["ticks"].AsInt() <= 2) << answer["frames"].AsInt() << " frames";

    // A dash goes at 36 units a second; a rollback shown as a jump would be several hundred.
    EXPECT_LT(game->Ask("watch 5")["fastest_view"].AsFloat(), 150);
    game->Quit();
}

}  // namespace
}  // namespace korvalen
