/*
 * Plays a party of simulated games from its lobby to the match and back, pressing the lobby's own
 * buttons and reading what the screens show. An action on one player reaches another over the
 * server, so the tests wait in PlayUntil for the effect before they check it or act on it. The
 * fixture starts each test with Ann as the founder and Bob as her guest. The last two groups build
 * their own worlds, one to follow the presence that is sent out, the other to cross between two
 * servers.
 */
#include <gmock/gmock.h>

#include "client/gui/general/gui_view_message.h"
#include "client/shell/game.h"
#include "engine/ui/widgets/button.h"
#include "frontend/matchmaking/contender.h"
#include "frontend/matchmaking/match_setup.h"
#include "frontend/matchmaking/matchmaking_helper.h"
#include "frontend/matchmaking/room/player_properties.h"
#include "frontend/matchmaking/two_server_world.h"
#include "services/backend/backend_manager.h"

namespace korvalen {
namespace {

// A party of two that already stands when a test body starts. partyCars holds the other members
// and not the player, so a size of 1 on both sides means that each has seen the other. The room's
// name is copied, as the tests compare it after the players have moved on to other rooms.
struct PartyTest : testing::Test, MatchmakingWorld {
    Contender& ann = AddPlayer();
    Contender& bob = AddPlayer();
    std::string partyRoom;

    PartyTest() {
        ann.home->lobby->OnPremadeCreateButtonPressed();
        PlayUntil([&] { return ann.rooms.InRoom(); });
        partyRoom = ann.rooms.CurrentRoom()->name;
        bob.home->lobby->JoinInvitedRoom(partyRoom);
        PlayUntil([&] { return ann.home->partyCars.size() == 1 && bob.home->partyCars.size() == 1; });
    }

    static bool CanPlay(const Contender& player) {
        return player.Shows("Play") && player.home->widgets.play_Button->IsInteractable();
    }

    // The order matters: Ann's button can be pressed only after Bob's ready flag has reached her,
    // hence the wait between the two presses.
    void GetReadyAndPlay() {
        bob.home->lobby->OnReadyButtonPressed();
        PlayUntil([&] { return CanPlay(ann); });
        ann.home->lobby->OnPlayButtonPressed();
    }

    void WaitForTheMatchRoom() {
        PlayUntil([&] { return ann.Shows("Waiting for players (2/4)") && bob.Shows("Waiting for players (2/4)"); });
    }
};

TEST_F(PartyTest, TheLobbyFollowsItsMembers) {
    EXPECT_TRUE(bob.Shows(partyRoom));
    EXPECT_TRUE(bob.Shows("Ready"));
    EXPECT_FALSE(CanPlay(ann) || CanPlay(bob));

    // The setup belongs to the world and not to one player, so it is the call on Bob's lobby that
    // makes the new car his and sends it to Ann.
    setup.PlayerConfig().CarID = "car_03";
    bob.home->lobby->PlayerConfigChanged();
    bob.home->lobby->OnReadyButtonPressed();
    PlayUntil([&] { return ann.home->partyCars.at(bob.UserId()).CarID == "car_03" && CanPlay(ann); });
    EXPECT_FALSE(bob.home->widgets.ready_Button->IsInteractable());

    ann.home->lobby->OnPremadeExitRoomButtonPressed();
    EXPECT_TRUE(ann.home->partyCars.empty());
    EXPECT_FALSE(ann.home->lobby->TryToConnectToPreviousPremadeTeam());
    // Ann's own list empties at once, but Bob hears of her leaving over the server. Alone in the
    // party he may play, where as a guest he could not.
    PlayUntil([&] { return CanPlay(bob) && bob.home->partyCars.empty(); });

    bob.home->lobby->OnPremadeExitRoomButtonPressed();
    EXPECT_FALSE(GetReadyFlag(bob.rooms.LocalPlayer()));
}

TEST_F(PartyTest, PlaysOnOneTeamAndComesBackToAQuietLobby) {
    GetReadyAndPlay();
    WaitForTheMatchRoom();

    // Strangers get in only towards the end of the wait.
    Contender &early = AddPlayer(), &late = AddPlayer();
    // The early stranger finds no place beside the party and waits in a room of his own, which is
    // why he reads 1/4 and not 3/4.
    ChooseTeamSize(2);
    early.home->lobby->OnPlayButtonPressed();
    PlayUntil([&] { return early.Shows("Waiting for players (1/4)"); });
    // Two steps of 0.6 bring Ann's wait to 1.2 soft time-outs. The first leaves the match
    // unstarted but lets the room change for the late stranger; the second passes the limit and
    // starts it.
    ann.scene.Tick(kSoftTimeout * 0.6F);
    PlayUntil([&] { return std::get<int32_t>(bob.rooms.CurrentRoom()->properties.at("T")) == 0; });
    late.home->lobby->OnPlayButtonPressed();
    PlayUntil([&] { return ann.Shows("Waiting for players (3/4)"); });

    ann.scene.Tick(kSoftTimeout * 0.6F);
    PlayUntil([&] { return ann.IsPlaying() && bob.IsPlaying() && late.IsPlaying(); });
    EXPECT_EQ(ann.Match().PlayerConfig.TeamId, bob.Match().PlayerConfig.TeamId);
    EXPECT_NE(ann.Match().PlayerConfig.TeamId, late.Match().PlayerConfig.TeamId);

    for (Contender* member : {&ann, &bob}) {
        member->game->StopMatch();
        member->home->ReturnFromMatch();
    }
    PlayUntil([&] { return ann.home->partyCars.size() == 1 && bob.home->partyCars.size() == 1; });
    EXPECT_EQ(bob.rooms.CurrentRoom()->name, partyRoom);
    EXPECT_FALSE(bob.rooms.CurrentRoom()->properties.contains("P"));
    // Bob was ready when the match began, so the flag must have been cleared on the way back, or
    // Ann could start again without asking him.
    EXPECT_FALSE(GetReadyFlag(bob.rooms.LocalPlayer()));
    EXPECT_TRUE(ann.home->IsOpen() && bob.home->IsOpen());
}

TEST_F(PartyTest, AMemberWhoIsQuickerThanTheMasterWaitsForTheMatchRoom) {
    GetReadyAndPlay();
    // A frozen player does not move on while PlayUntil runs the others. Ann has pressed Play but
    // gets no further, so Bob is the one who has to wait for her match room.
    ann.isFrozen = true;
    PlayUntil([&] { return logged.Contains("[OnUpdatedFriendList]"); });
    ann.isFrozen = false;
    WaitForTheMatchRoom();
}

TEST_F(PartyTest, AMemberWhoIsSlowerThanTheMasterStillFollows) {
    GetReadyAndPlay();
    bob.isFrozen = true;
    PlayUntil([&] { return ann.Shows("Waiting for players (1/4)"); });
    bob.isFrozen = false;
    WaitForTheMatchRoom();
}

TEST_F(PartyTest, AMemberWhoComesTooLateIsToldSoAndThenPlaysAlone) {
    GetReadyAndPlay();
    bob.isFrozen = true;
    PlayUntil([&] { return ann.Shows("Waiting for players (1/4)"); });
    // With Bob frozen, Ann waits out the whole soft time-out alone and her run ends with the
    // match. Only then may Bob go on, so that he is sure to find it started.
    ann.scene.Tick(kSoftTimeout);
    PlayUntil([&] { return !ann.matchmaking->IsActive(); });
    bob.isFrozen = false;
    PlayUntil([&] { return bob.Shows("Match already started"); });

    bob.Screen<GUIViewMessage>().OnOKClicked();
    ChooseTeamSize(1);
    bob.home->lobby->OnPlayButtonPressed();
    PlayUntil([&] { return bob.Shows("Waiting for players (1/2)"); });
}

TEST_F(PartyTest, ARoomThatCannotBeEnteredLeavesTheLobbyAsItWas) {
    Contender& cat = AddPlayer();
    cat.home->lobby->JoinInvitedRoom("nowhere");
    EXPECT_TRUE(cat.Shows("Invalid room name"));

    // Makes a well-formed name that cannot be the party's, by changing the first word and keeping
    // the last three characters. A party called BraveWolf521 would give BoldWolf521. Unlike
    // "nowhere", it passes the check of names and fails only once the server is asked.
    const std::string emptyRoom = (partyRoom.starts_with("Brave") ? "Bold" : "Brave") + std::string("Wolf") +
                                  partyRoom.substr(partyRoom.size() - 3);
    cat.home->lobby->JoinInvitedRoom(emptyRoom);
    EXPECT_TRUE(cat.Shows("connecting..."));
    PlayUntil([&] { return cat.Shows("Joining Team Failed"); });
    EXPECT_TRUE(CanPlay(cat));
    EXPECT_FALSE(cat.Shows("connecting..."));
}

// Friends may ask for a place only while the presence says that there is one, and the chest opening keeps its word
// for as long as it lasts.
TEST(PartyPresenceTest, APartyIsAnnouncedOnEnteringAndOnceItIsFull) {
    MatchmakingWorld world;
    Contender &ann = world.AddPlayer(), &bob = world.AddPlayer(), &cat = world.AddPlayer();
    // Ann alone is logged in, so the list of presences holds what her game reports.
    world.LogIn(ann);
    ann.home->lobby->OnPremadeCreateButtonPressed();
    world.PlayUntil([&] { return world.presence.size() == 2; });
    EXPECT_THAT(world.presence, testing::ElementsAre("matchmaking", "team"));

    // The others come in without their lobbies, whose words would also go to Ann's back end.
    const auto joinAndWait = [&](Contender& member, size_t partySize) {
        const std::string& party = ann.rooms.CurrentRoom()->name;
        member.matchmaking->Run({.Mode = MatchmakingMode::Join,
                                 .GameType = MatchmakingType::Private,
                                 .PurposeCode = MatchmakingPurpose::JoinPremade,
                                 .Region = member.matchmaking->GetRegionAndValidate(party),
                                 .SoftTimeout = MatchmakingWorld::kSoftTimeout,
                                 .HardTimeout = MatchmakingWorld::kSoftTimeout,
                                 .GameInfo = MatchSetup::NewGameInfo(party)});
        world.PlayUntil([&] { return ann.home->partyCars.size() == partySize; });
    };
    ann.backend->UpdateInGameStatus(presence::kChestOpening);
    joinAndWait(bob, 1);
    EXPECT_EQ(world.presence.back(), "chest opening");
    // Bob's arrival leaves the chest opening in place, as a party of two still has room. Cat is
    // the third and fills it, and that is announced over the chest opening.
    joinAndWait(cat, 2);
    EXPECT_EQ(world.presence.back(), "full team");

    cat.matchmaking->Stop(true);
    world.PlayUntil([&] { return ann.home->partyCars.size() == 1; });
    // The whole history is compared, which also shows that Bob's joining added no entry of its
    // own.
    EXPECT_THAT(world.presence, testing::ElementsAre("matchmaking", "team", "chest opening", "full team", "team"));
}

struct PartyAcrossServersTest : testing::Test, TwoServerWorld {
    void SetUp() override {
        if (!StartUs()) GTEST_SKIP() << kNoPostgres;
    }
};

// Bob's game has only been given the US server, whose region it learns by connecting, as a game does before the other
// servers are listed. The name of Ann's party says Europe.
TEST_F(PartyAcrossServersTest, APartyOfAnotherRegionIsJoinedByNameThroughAServerWhoseRegionIsNotKnown) {
    Contender& ann = AddPlayer();
    Contender& bob = AddPlayer(std::make_unique<FixedServerDirectory>(us->Endpoint()));
    ann.home->lobby->OnPremadeCreateButtonPressed();
    PlayUntil([&] { return ann.rooms.InRoom(); });
    const std::string partyRoom = ann.rooms.CurrentRoom()->name;
    ASSERT_EQ(ann.matchmaking->GetRegionAndValidate(partyRoom), protocol::Region::Eu);

    bob.home->lobby->JoinInvitedRoom(partyRoom);
    // Failure ends the wait too, so that the assertion below reports it instead of the wait
    // running on.
    PlayUntil([&] { return bob.home->partyCars.size() == 1 || bob.Shows("Joining Team Failed"); });
    ASSERT_FALSE(bob.Shows("Joining Team Failed"));
    EXPECT_EQ(bob.rooms.CurrentRegion(), protocol::Region::Eu);
    PlayUntil([&] { return ann.home->partyCars.contains(bob.UserId()); });
}

}  // namespace
}  // namespace korvalen
