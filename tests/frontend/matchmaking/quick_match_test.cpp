/*
 * Drives searches for a match against strangers, from the Play button to the running match, and
 * then through cancelling, failing, reconnecting and rejoining. Time is passed by hand: a tick of
 * the soft time-out on one player's scene ends the wait of that player's room, and PlayUntil then
 * lets the world run until the result is seen. The team size is a setting of the world that a game
 * reads when it searches, so it is set just before each search. Freezing a player fixes who learns
 * of what first.
 */
#include <gmock/gmock.h>

#include "client/gui/general/gui_view_dialog.h"
#include "client/gui/general/gui_view_message.h"
#include "client/shell/game.h"
#include "engine/ui/widgets/button.h"
#include "frontend/matchmaking/contender.h"
#include "frontend/matchmaking/lobby/match_rejoiner.h"
#include "frontend/matchmaking/matchmaking_helper.h"
#include "frontend/matchmaking/room/matchmaking_teams.h"
#include "frontend/matchmaking/screens/gui_view_join_random_match.h"
#include "frontend/matchmaking/screens/gui_view_matchmaking.h"

namespace korvalen {
namespace {

struct QuickMatchTest : testing::Test, MatchmakingWorld {
    Contender& ann = AddPlayer();

    // Returns once the player is in a room, which does not mean that the others there have seen
    // the arrival; tests that need this wait for the count on the screen. The room has two teams,
    // so a size of 2 shows as "/4" and a size of 1 as "/2".
    void Search(Contender& player, int playersPerTeam) {
        ChooseTeamSize(playersPerTeam);
        player.home->lobby->OnPlayButtonPressed();
        PlayUntil([&] { return player.rooms.InRoom(); });
    }

    void PlayAgainstABot() {
        Search(ann, 1);
        ann.scene.Tick(kSoftTimeout);
        PlayUntil([&] { return ann.IsPlaying(); });
    }
};

TEST_F(QuickMatchTest, StrangersWhoWantTheSameGameMeetAndBotsFillTheRest) {
    Contender &bob = AddPlayer(), &duellist = AddPlayer();
    Search(ann, 2);
    Search(duellist, 1);
    Search(bob, 2);
    PlayUntil([&] { return ann.Shows("Waiting for players (2/4)") && duellist.Shows("Waiting for players (1/2)"); });

    ann.scene.Tick(kSoftTimeout);
    PlayUntil([&] { return ann.Shows("Starting"); });
    // The seats are read from the configuration that the room carries, in the order of entry: Ann
    // at 0, Bob at 1 and bots at 2 and 3. They are kept by value, as the decoded configuration is
    // a temporary.
    const std::vector<sim::RuntimePlayer> seats =
        sim::RuntimeConfig::FromByteArray(std::get<Bytes>(ann.rooms.CurrentRoom()->properties.at("C"))).AIConfigs;
    PlayUntil([&] { return bob.Shows(*seats[2].PlayerName) && bob.Shows(*seats[3].PlayerName); });
    PlayUntil([&] { return ann.IsPlaying() && bob.IsPlaying(); });

    EXPECT_EQ(ann.Match().GameConfig, bob.Match().GameConfig);
    EXPECT_EQ(ann.Match().PlayerConfig.TeamId, seats[0].TeamId);
    EXPECT_EQ(bob.Match().PlayerConfig.TeamId, seats[1].TeamId);
    EXPECT_NE(seats[0].TeamId, seats[1].TeamId);
    // Time was passed on Ann's scene alone, so the duellist in the other room is still searching.
    EXPECT_TRUE(duellist.matchmaking->IsActive());
}

TEST_F(QuickMatchTest, SomeoneWhoGetsInJustBeforeTheStartIsSeated) {
    Contender& bob = AddPlayer();
    Search(ann, 2);
    // Ann is frozen while Bob enters, and her time runs out before she has moved on to take notice
    // of him. He must be given seat 1 all the same.
    ann.isFrozen = true;
    Search(bob, 2);
    ann.scene.Tick(kSoftTimeout);
    ann.scene.Tick(kFrameSeconds);
    ann.isFrozen = false;

    // Now Bob is held back until Ann's run is over, so he has to find his seat from what the room
    // holds.
    bob.isFrozen = true;
    PlayUntil([&] { return !ann.matchmaking->IsActive(); });
    bob.isFrozen = false;
    PlayUntil([&] { return bob.IsPlaying() && ann.IsPlaying(); });
    EXPECT_EQ(bob.Match().PlayerConfig.TeamId, bob.Match().GameConfig.AIConfigs[1].TeamId);
}

TEST_F(QuickMatchTest, CancellingFreesTheSeatAndHandsTheRoomOn) {
    Contender &bob = AddPlayer(), &cat = AddPlayer();
    Search(ann, 2);
    Search(bob, 2);
    ann.Screen<GUIViewJoinRandomMatch>().OnCancelClick();
    EXPECT_TRUE(ann.home->IsOpen());
    PlayUntil([&] { return bob.Shows("Waiting for players (1/4)"); });

    Search(cat, 2);
    // Ann made the room and has left it, so it is Bob's time-out that must start the match now.
    // Cat has the seat that Ann gave up, on the team opposite Bob's.
    bob.scene.Tick(kSoftTimeout);
    PlayUntil([&] { return bob.IsPlaying() && cat.IsPlaying(); });
    EXPECT_NE(bob.Match().PlayerConfig.TeamId, cat.Match().PlayerConfig.TeamId);
    EXPECT_FALSE(ann.Screen<GUIViewJoinRandomMatch>().IsOpen());
}

TEST_F(QuickMatchTest, ALeaverKeepsTheSeatInARunWithoutAConfiguration) {
    Contender& bob = AddPlayer();
    Search(ann, 2);
    Search(bob, 2);
    PlayUntil([&] { return ann.Shows("Waiting for players (2/4)"); });
    // A copy of Bob's entry, to be handed to the event below. The wait before it matters, as the
    // search must find him among the players Ann knows.
    const RoomPlayer leaver = *std::ranges::find(ann.rooms.CurrentRoom()->players, bob.UserId(), &RoomPlayer::userId);
    const auto isSeated = [&] {
        const MatchmakingTeams teams = MatchmakingTeams::GetFromRoomProperties(ann.rooms).value();
        return teams.HasSlot(teams.FindPlayerIndex(leaver.id));
    };

    // Bob stays in the room; only the event is raised, with a GameInfo that has no configuration,
    // to see that the handler leaves the seat alone.
    ann.matchmaking->OnPlayerLeft.Raise(leaver, GameInfo{});
    EXPECT_TRUE(isSeated());
}

TEST_F(QuickMatchTest, AFailedSearchCanBeTriedAgain) {
    server.Stop();
    ann.home->lobby->OnPlayButtonPressed();
    PlayUntil([&] { return ann.Shows("Joining Random Match Failed. Try Again?"); });

    server.Start();
    ann.Screen<GUIViewDialog>().OnOptionAClicked();
    PlayUntil([&] { return ann.rooms.InRoom() && ann.Screen<GUIViewJoinRandomMatch>().IsOpen(); });
}

TEST_F(QuickMatchTest, ALostConnectionIsMadeAgainOnceAndTheHardTimeOutEndsTheRun) {
    Search(ann, 1);
    const std::string firstRoom = ann.rooms.CurrentRoom()->name;
    // Only the log from here on counts. The first and the last find agree when the line occurs no
    // more than once, so a second attempt to reconnect would show.
    const size_t logStart = logged.Text().size();
    server.Restart();
    PlayUntil([&] { return ann.rooms.InRoom() && ann.rooms.CurrentRoom()->name != firstRoom; });
    const std::string lines = logged.Text().substr(logStart);
    EXPECT_EQ(lines.find("[ReconnectCoroutine]"), lines.rfind("[ReconnectCoroutine]"));

    ann.scene.Tick(3 * kSoftTimeout);
    EXPECT_TRUE(logged.Contains("JoinRandomMatch(5) 'Tick() IsHardTimeout'"));
    EXPECT_FALSE(ann.rooms.InRoom());
}

TEST_F(QuickMatchTest, AMatchThatCannotStartLeavesItsRoom) {
    setup.GameConfig().BallSettings = "Brick";
    Search(ann, 1);
    ann.scene.Tick(kSoftTimeout);
    PlayUntil([&] { return ann.Shows("Failed to start match"); });
    EXPECT_FALSE(ann.rooms.InRoom());

    ann.Screen<GUIViewMessage>().OnOKClicked();
    EXPECT_TRUE(ann.home->IsOpen());
    EXPECT_FALSE(ann.Screen<GUIViewJoinRandomMatch>().IsOpen());
}

TEST_F(QuickMatchTest, AMatchThatWasQuitIsOfferedAndRejoined) {
    LogIn(ann);
    PlayAgainstABot();
    const GameInfo before = ann.Match();
    const SavedMatch match = MatchmakingHelper(ann.scene).TryGetCurrentMatchRoom().value();
    const int32_t place = ann.rooms.LocalPlayer().id;
    // Imitates a game that was quit in mid-match: matchmaking is taken down before the match
    // stops, and the record read earlier is written back so that it can still be resumed.
    ann.matchmaking->Deinitialize();
    ann.game->StopMatch();
    ann.matchmaking->Initialize();
    MatchmakingHelper(ann.scene).SaveMatchRoomActivity(match, 1000);

    ann.home->Open();
    ASSERT_TRUE(ann.home->rejoiner->AskTryToConnectToRunningGame());
    presence.clear();
    ann.Screen<GUIViewDialog>().OnOptionAClicked();
    EXPECT_FALSE(ann.home->widgets.play_Button->IsInteractable());
    PlayUntil([&] { return ann.IsPlaying(); });
    EXPECT_TRUE(ann.Match().IsReconnecting);
    // The same id in the room shows that the old place was taken up again and no new one given.
    EXPECT_EQ(ann.rooms.LocalPlayer().id, place);
    EXPECT_EQ(ann.Match().GameConfig, before.GameConfig);
    EXPECT_EQ(ann.Match().PlayerConfig.TeamId, before.PlayerConfig.TeamId);
    EXPECT_TRUE(ann.home->widgets.play_Button->IsInteractable());
    EXPECT_THAT(presence, testing::ElementsAre("matchmaking", "match"));
}

TEST_F(QuickMatchTest, AMatchThatIsDeclinedOrGoneIsForgotten) {
    LogIn(ann);
    const MatchmakingHelper helper(ann.scene);
    helper.SaveMatchRoomActivity({"gone", "GameplayTeams1vs1"}, 1000);
    ASSERT_TRUE(ann.home->rejoiner->AskTryToConnectToRunningGame());
    ann.Screen<GUIViewDialog>().OnOptionBClicked();
    EXPECT_FALSE(ann.home->rejoiner->AskTryToConnectToRunningGame());
    EXPECT_THAT(presence, testing::ElementsAre("menu"));

    // Saved afresh, because declining has deleted the first record. This time no question is
    // asked, and the presence already says "match" before the attempt fails and sets it back to
    // "menu".
    helper.SaveMatchRoomActivity({"gone", "GameplayTeams1vs1"}, 1000);
    ASSERT_TRUE(ann.home->rejoiner->TryToConnectToRunningGame());
    EXPECT_THAT(presence, testing::ElementsAre("menu", "matchmaking", "match"));
    PlayUntil([&] { return ann.Shows("Reconnecting Match Failed"); });
    EXPECT_FALSE(helper.TryGetCurrentMatchRoom());
    EXPECT_EQ(presence.back(), "menu");

    // Differs from the record above in the name of its gameplay settings, and is refused at once,
    // without a run.
    helper.SaveMatchRoomActivity({"gone", "Chess"}, 1000);
    EXPECT_FALSE(ann.home->rejoiner->TryToConnectToRunningGame());
}

TEST_F(QuickMatchTest, AJoinByAMemberWhoIsAwayBecomesARejoin) {
    Contender& bob = AddPlayer();
    Search(ann, 2);
    Search(bob, 2);
    const int32_t place = bob.rooms.LocalPlayer().id;
    // Leaves without giving up the place, so Ann's room keeps Bob as inactive. The test waits
    // until she sees this before he comes back.
    bob.matchmaking->Stop(false);
    bob.rooms.Disconnect();
    PlayUntil([&] {
        const RoomPlayer* away = ann.rooms.CurrentRoom()->FindPlayer(place);
        return away && away->isInactive;
    });

    // The run asks for a plain join by name; that it ends with the old id shows it was turned into
    // a rejoin.
    bob.matchmaking->Run({.Mode = MatchmakingMode::Join,
                          .SoftTimeout = kSoftTimeout,
                          .HardTimeout = kSoftTimeout,
                          .GameInfo = {.GameID = ann.rooms.CurrentRoom()->name}});
    PlayUntil([&] { return bob.rooms.InRoom(); });
    EXPECT_EQ(bob.rooms.LocalPlayer().id, place);
}

TEST_F(QuickMatchTest, TheDeveloperLobbyStartsAFullRoomAtOnceAndRefusesABadName) {
    ChooseTeamSize(1);
    Contender& bob = AddPlayer();
    Search(ann, 1);
    auto& lobby = *bob.home->Switch<GUIViewMatchmaking>();
    lobby.OnJoinRoomClick();
    EXPECT_TRUE(bob.Shows("Enter room name"));
    lobby.OnJoinClick();
    EXPECT_TRUE(bob.Shows("Invalid room name!"));

    // Its own time-outs are short, so no time may pass for it.
    bob.isFrozen = true;
    lobby.OnQuickMatchClick();
    // PlayUntil does not move a frozen player, so Bob's messages are fetched here and his scene
    // ticked by zero seconds. He fills the two-seat room, which starts without a time-out.
    PlayUntil([&] {
        bob.rooms.Poll();
        bob.scene.Tick(0);
        return ann.IsPlaying() && bob.IsPlaying();
    });
    EXPECT_FALSE(lobby.IsOpen());
}

}  // namespace
}  // namespace korvalen
