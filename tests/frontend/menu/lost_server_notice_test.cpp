/*
 * Plays simulated players against test servers and checks what becomes of a running match, and
 * what the player is told, when a server goes. The first fixture raises the directory's movedOn
 * event by hand, so the notice can be tested without a real move. The second runs a US and a
 * European server and counts the moves that Cyd's own directory reports. PlayUntil drives both up
 * to a condition, and each step builds on the state that the one before it waited for.
 */
#include "frontend/menu/lost_server_notice.h"

#include <gtest/gtest.h>

#include "client/gui/general/gui_view_message.h"
#include "client/match/game_context.h"
#include "client/shell/game.h"
#include "frontend/matchmaking/contender.h"
#include "frontend/matchmaking/matchmaking_helper.h"
#include "frontend/matchmaking/two_server_world.h"
#include "sim/run/runner.h"

namespace korvalen {
namespace {

constexpr char kNotice[] = "Lost the connection to the server. Now playing on US East.";

struct LostServerNoticeTest : testing::Test, MatchmakingWorld {
    // The world is a base class and so is complete before this initializer calls AddPlayer on it.
    Contender& ann = AddPlayer();

    LostServerNoticeTest() {
        // The directory is registered first, so it is already there for whatever the notice looks
        // up when it is added.
        ann.scene.Services().Provide<ServerDirectory>(ann.servers);
        ann.home->Object().Add<LostServerNotice>(*ann.home);
    }

    // As the directory does when the player's server is lost.
    void MoveOn() { ann.servers.movedOn.Raise({protocol::Region::Us, {"127.0.0.1", 7420}, ""}); }

    // Ann is the only player in this world, so the long tick in the room lets the wait for other
    // people run out at once.
    void PlayAgainstABot() {
        ChooseTeamSize(1);
        ann.home->lobby->OnPlayButtonPressed();
        PlayUntil([&] { return ann.rooms.InRoom(); });
        ann.scene.Tick(kSoftTimeout);
        PlayUntil([&] { return ann.IsPlaying(); });
    }
};

TEST_F(LostServerNoticeTest, TellsThePlayerAtOnceBetweenMatches) {
    MoveOn();
    EXPECT_TRUE(ann.Shows(kNotice));
    EXPECT_EQ(LostServerNotice::Wording({}), "Lost the connection to the server. Now playing on another one.");
}

// The match of a server that is still there goes on; one whose connection went with the lost server is over.
TEST_F(LostServerNoticeTest, WaitsForAMatchAndEndsOneThatWasLostWithTheServer) {
    PlayAgainstABot();
    MoveOn();
    // Looks the context up on every call and dereferences it, so it may be called only while a
    // match is running, not after the server has stopped.
    const auto matchTime = [&] { return ann.game->Context()->Runner().VerifiedTime(); };
    const double lostAt = matchTime();
    // The match clock has to advance by more than 1 after the move, which shows a match that goes
    // on and not just one still on screen.
    PlayUntil([&] { return matchTime() > lostAt + 1; });
    EXPECT_TRUE(ann.IsPlaying());
    EXPECT_FALSE(ann.Shows(kNotice));

    server.Stop();
    PlayUntil([&] { return ann.home->IsOpen() && ann.Shows(kNotice); });
    EXPECT_FALSE(ann.game->Context());
    EXPECT_FALSE(ann.matchmaking->IsActive()) << "no attempt to rejoin";
    EXPECT_FALSE(MatchmakingHelper(ann.scene).TryGetCurrentMatchRoom());

    // The extra frame after closing the message gives a second notice the chance to appear.
    ann.Screen<GUIViewMessage>().OnOKClicked();
    ann.scene.Tick(kFrameSeconds);
    EXPECT_FALSE(ann.Shows(kNotice)) << "told once";
}

// Cyd's game plays on the US server, nearer than Europe, which it was given. Ann's party is in Europe.
struct LostMatchServerTest : testing::Test, TwoServerWorld {
    void SetUp() override {
        // A skip in SetUp also skips the test body, so no test meets cyd while it is still null.
        if (!StartUs()) GTEST_SKIP() << kNoPostgres;
        // The delay makes Europe the farther server; it is set before Cyd's directory exists, so
        // her choice is already made under it.
        europeRoad.proxy.SetConditions({.delaySeconds = 0.05});
        cyd = &AddPlayer(Directory(EuropeAt()));
        cyd->scene.Services().Provide<ServerDirectory>(*cyd->directory);
        cyd->home->Object().Add<LostServerNotice>(*cyd->home);
        // Subscribed before the wait for the US server, so the later checks for zero moves also
        // say that settling there raises no movedOn.
        cyd->directory->movedOn.Subscribe(lifetime, [this](const protocol::ServerEntry&) { ++moves; });
        PlayUntil([&] { return cyd->directory->Current().address == UsAt().address; });
    }

    Contender& ann = AddPlayer();
    Contender* cyd = nullptr;
    int moves = 0;
    // Declared last and so destroyed first: the subscription bound to it goes before the counter
    // its handler writes and before the world with its players.
    Lifetime lifetime;
};

TEST_F(LostMatchServerTest, AMatchHeldAtAnotherServerThanTheGamesEndsWithItWithoutAnAttemptToRejoin) {
    ann.home->lobby->OnPremadeCreateButtonPressed();
    PlayUntil([&] { return ann.rooms.InRoom(); });
    cyd->home->lobby->JoinInvitedRoom(ann.rooms.CurrentRoom()->name);
    PlayUntil([&] { return cyd->home->partyCars.size() == 1; });
    // Leaving Ann's party does not take Cyd back to the US server. The match she looks for next is
    // still held in Europe, which the assertion on CurrentRegion makes sure of before the server
    // is stopped.
    cyd->home->lobby->OnPremadeExitRoomButtonPressed();
    ChooseTeamSize(1);
    cyd->home->lobby->OnPlayButtonPressed();
    PlayUntil([&] { return cyd->rooms.InRoom(); });
    cyd->scene.Tick(kSoftTimeout);
    PlayUntil([&] { return cyd->IsPlaying(); });
    ASSERT_EQ(cyd->rooms.CurrentRegion(), protocol::Region::Eu);

    server.Stop();
    // The message of a failed rejoin also ends the wait, so a wrong attempt shows up in the
    // expectations below.
    PlayUntil([&] {
        return (cyd->home->IsOpen() && cyd->Shows(LostServerNotice::kLost)) || cyd->Shows("Reconnecting Match Failed");
    });
    EXPECT_TRUE(cyd->Shows(LostServerNotice::kLost));
    EXPECT_FALSE(cyd->matchmaking->IsActive()) << "no attempt to rejoin";
    EXPECT_FALSE(MatchmakingHelper(cyd->scene).TryGetCurrentMatchRoom());
    // The game's own server was not lost, so the directory stays where it is and the notice comes
    // from the end of the match alone.
    EXPECT_EQ(cyd->directory->Current().address, UsAt().address);
    EXPECT_EQ(moves, 0);

    cyd->Screen<GUIViewMessage>().OnOKClicked();
    cyd->scene.Tick(kFrameSeconds);
    EXPECT_FALSE(cyd->Shows(LostServerNotice::kLost)) << "told once";
}

// Cyd's connections to her server are dropped on her side while the European one still answers.
TEST_F(LostMatchServerTest, AShortDropLeavesTheRunningMatchToRejoinAtTheSameServer) {
    ChooseTeamSize(1);
    cyd->home->lobby->OnPlayButtonPressed();
    PlayUntil([&] { return cyd->rooms.InRoom(); });
    cyd->scene.Tick(kSoftTimeout);
    PlayUntil([&] { return cyd->IsPlaying(); });
    ASSERT_EQ(cyd->rooms.CurrentRegion(), protocol::Region::Us);
    const std::string room = cyd->rooms.CurrentRoom()->name;

    usRoad.proxy.DropConnections();
    // Without this wait for the old match to go, the next one would be met at once by the match
    // that is about to be dropped.
    PlayUntil([&] { return !cyd->game->Context(); });
    PlayUntil([&] { return cyd->IsPlaying(); });
    // Together with the unchanged room name this tells a rejoin from a newly found match.
    EXPECT_TRUE(cyd->Match().IsReconnecting);
    EXPECT_EQ(cyd->rooms.CurrentRoom()->name, room);
    EXPECT_EQ(cyd->directory->Current().address, UsAt().address);
    EXPECT_EQ(moves, 0);
    EXPECT_FALSE(cyd->Screen<GUIViewMessage>().IsOpen());
}

}  // namespace
}  // namespace korvalen
