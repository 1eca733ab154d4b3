/*
 * Plays friendly matches between a host, a guest and bots: inviting, seating, kicking and
 * starting. Ann opens a room in the constructor and hosts it; Bob enters by its name. The tests
 * call the screens' handlers directly, then let the world run until the effect shows up in the
 * texts or in the seats stored in the room's properties.
 */
#include <gmock/gmock.h>

#include "client/gui/general/gui_view_loading.h"
#include "client/gui/general/gui_view_message.h"
#include "frontend/matchmaking/contender.h"
#include "frontend/matchmaking/matchmaking_helper.h"
#include "frontend/matchmaking/room/matchmaking_teams.h"
#include "frontend/matchmaking/screens/gui_view_friendly_match.h"
#include "platform/keys/key_file.h"
#include "services/backend/backend_manager.h"

namespace korvalen {
namespace {

struct FriendlyMatchTest : testing::Test, MatchmakingWorld {
    static constexpr const char* kKicked = "You were kicked from the friendly match";

    // The world keeps its players in a deque, so adding Bob does not invalidate the reference to
    // Ann.
    Contender& ann = AddPlayer();
    Contender& bob = AddPlayer();
    GUIViewFriendlyMatch& host = ann.Screen<GUIViewFriendlyMatch>();

    FriendlyMatchTest() {
        // Must be set before the screen is entered, as it decides whether a room is created.
        host.IsCreator = true;
        Enter(ann);
        PlayUntil([&] { return ann.Shows("Waiting"); });
    }

    static void Enter(Contender& player) { player.home->Switch<GUIViewLoading>()->FinishWith<GUIViewFriendlyMatch>(); }

    // Ann has to be in a room already. The name is set before entering, so the screen knows where
    // to go.
    void Join(Contender& player) {
        player.Screen<GUIViewFriendlyMatch>().RoomName = ann.rooms.CurrentRoom()->name;
        Enter(player);
    }

    // The invitation comes first, because a guest without a reserved seat is kicked. Waits for
    // both sides: the seat holds a player number, which is not negative, and Bob's own screen has
    // arrived.
    void SeatBob(int slot) {
        host.OnPlayerInvited(slot, bob.UserId());
        Join(bob);
        PlayUntil([&] { return Seats().Players()[slot] >= 0 && bob.Shows("Waiting"); });
    }

    MatchmakingTeams Seats() const { return MatchmakingTeams::GetFromRoomProperties(ann.rooms).value(); }
};

TEST_F(FriendlyMatchTest, TheFullestTeamDecidesTheGameAndBotsMakeUpTheOther) {
    SeatBob(4);
    host.OnAddBotButtonPressed(3);
    host.OnAddBotButtonPressed(6);
    // Bob presses start before the host does, and the host presses twice. Both players must still
    // end up in the same 2vs2 match.
    bob.Screen<GUIViewFriendlyMatch>().OnStartClicked();
    host.OnStartClicked();
    host.OnStartClicked();
    PlayUntil([&] { return ann.IsPlaying() && bob.IsPlaying(); });

    const sim::RuntimeConfig& match = bob.Match().GameConfig;
    EXPECT_EQ(match.GameplaySettings.Guid, "GameplayTeams2vs2");
    EXPECT_EQ(bob.Match().PlayerConfig.TeamId, ann.Match().PlayerConfig.TeamId);
    EXPECT_NE(match.AIConfigs[2].TeamId, ann.Match().PlayerConfig.TeamId);
    EXPECT_NE(match.AIConfigs[3].TeamId, ann.Match().PlayerConfig.TeamId);
    EXPECT_EQ(MatchmakingHelper(bob.scene).TryGetCurrentMatchRoom()->gameType, MatchmakingType::Friendly);
}

// Declining takes back the reservation, so Bob is turned away when he joins after all. With a
// fresh invitation he may stay until the host kicks him, which ends in the same message.
TEST_F(FriendlyMatchTest, OnlyThoseWhoAreInvitedMayStay) {
    host.OnPlayerInvited(1, bob.UserId());
    EXPECT_TRUE(Seats().IsReserved(1));
    host.OnPlayerInvitationDeclined(bob.UserId());
    Join(bob);
    PlayUntil([&] { return bob.Shows(kKicked); });
    bob.Screen<GUIViewMessage>().OnOKClicked();
    EXPECT_TRUE(bob.home->IsOpen());

    SeatBob(1);
    host.OnKickButtonPressed(1);
    // Bob's message and Ann's view of the room need not change in the same frame, so both are
    // awaited before the seats are counted.
    PlayUntil([&] { return bob.Shows(kKicked) && ann.rooms.CurrentRoom()->PlayerCount() == 1; });
    EXPECT_EQ(Seats().CountPlayersPerTeam(1), 0);
}

TEST_F(FriendlyMatchTest, AnInvitationNamesTheRunsRoomAndGoesOutEvenWhenOnlyTheMasterCanHoldTheSeat) {
    KeyFile keys{ann.folder / "device.key"};
    ann.scene.Services().Provide<KeyStore>(keys);
    ann.scene.Services().Provide<Network>(network);
    ann.scene.Services().Provide<ServerDirectory>(ann.servers);
    const Handle<BackendManager> backend =
        ann.scene.Root().AddChild("BackendManager").Add<BackendManager>(ann.folder.Root());
    SeatBob(1);
    // Bob is not the master, so the invitation is logged with Ann's room name while seat 3 stays
    // unreserved.
    bob.Screen<GUIViewFriendlyMatch>().OnPlayerInvited(3, "cid");
    EXPECT_TRUE(logged.Contains("Room name: " + ann.rooms.CurrentRoom()->name + "\nSlot: 3\nRoom sent to: cid"));
    EXPECT_FALSE(Seats().IsReserved(3));
    // `keys` is local to this test, but Ann's scene lives longer, so the manager is removed before
    // the key file goes.
    backend->Object().Destroy();
}

TEST_F(FriendlyMatchTest, AHostWhoseRoomFailedCanStillAcceptAnInvitation) {
    const RoomAuthentication genuine = bob.rooms.Authentication();
    bob.rooms.SetAuthentication({genuine.userId, "forged"});
    bob.Screen<GUIViewFriendlyMatch>().IsCreator = true;
    Enter(bob);
    PlayUntil([&] { return bob.Shows("Creating Friendly Match Failed"); });
    bob.Screen<GUIViewMessage>().OnOKClicked();

    bob.rooms.SetAuthentication(genuine);
    // Join sets only the room name and leaves IsCreator as the failed attempt had it. There is
    // nothing to compare afterwards: PlayUntil throws if Bob never gets his seat.
    SeatBob(1);
}

}  // namespace
}  // namespace korvalen
