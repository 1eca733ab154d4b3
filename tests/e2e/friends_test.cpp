/*
 * Runs games with a real screen against a server and checks what they show about friends,
 * invitations and the league. Where a test needs the other side to act at an exact moment, a
 * TestPlayer takes its place and speaks the service protocol directly. MakeFriends has to come
 * before Notify, because it learns the game's user id from the friend request and Notify addresses
 * its messages with it.
 */
#include <gmock/gmock.h>

#include "e2e/circle_of_friends.h"
#include "server/test_player.h"

namespace korvalen {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

struct Friends : testing::Test, CircleOfFriends {
    // The TestPlayers are built on this network and are locals of the tests, so as a member of the
    // fixture it outlives them.
    Network network;

    // Someone who is online without a game of their own.
    std::unique_ptr<TestPlayer> Stranger(const std::string& name, int points) {
        auto player = std::make_unique<TestPlayer>(network, Endpoint());
        player->Send({protocol::service::kChangeDisplayName, {name}});
        player->Send({protocol::service::kTotalPoint, {points}});
        SetPresence(*player, "menu");
        return player;
    }

    static void SetPresence(TestPlayer& player, const std::string& word) {
        player.Send({protocol::service::kInGameStatus, {word}});
    }

    // The game searches for the other player by display name and sends the request; the first
    // value of that request is the sender's user id. Accepting it needs the same id.
    void MakeFriends(DrivenGame& game, TestPlayer& other) {
        Search(game, other.LoadOwn().displayName, "tap addFriendButton");
        _gameUserId = std::get<std::string>(other.Receive(protocol::service::kFriendRequest).at(0));
        other.Send({protocol::service::kAcceptFriendRequest, {_gameUserId}});
    }

    // The message travels as join data: the kind is the key and the game's user id the value,
    // beside any extra entries. The sender delivers it by visiting the game's own service room,
    // where 0 is the expected result.
    void Notify(TestPlayer& sender, const std::string& kind, protocol::JoinData more = {}) const {
        more[kind] = _gameUserId;
        ASSERT_EQ(sender.Visit(sender.Load(_gameUserId).serviceRoomId, more), 0);
    }

private:
    std::string _gameUserId;
};

TEST_F(Friends, ARequestWaitsThroughAbsenceAndARestartAndPresenceFollows) {
    auto [ann, bob] = Meet("Annika", "Bobby");
    OpenFriends(*ann, "friends");
    ann->WaitText("No friends yet");
    // Bobby leaves before the request is sent, so it has to wait for him.
    bob->Quit();

    Search(*ann, "bo", "wait-text Please enter minimum 3 character!");
    ann->Tap("_okButton");
    Search(*ann, "nobody", "wait-text 'nobody'  not found!");
    // Part of the name in another case must still find Bobby, while the two letters tried first
    // fall short of the minimum of three.
    Search(*ann, "bOBb", "tap addFriendButton");
    AwaitInList(*ann, "requests", "wait cancelInvitationButton");
    EXPECT_THAT(ann->Widgets(), Not(Contains("acceptButton")));

    // The request has not been answered yet, so it must outlast the server process to reach Bobby
    // when he enters again.
    KillServer();
    StartServer();
    bob = Enter("Bobby");
    AwaitInList(*bob, "requests", "wait inviteTabButtonNotification_Text");
    bob->Tap("acceptButton");
    bob->WaitGone("inviteTabButtonNotification_Text");

    AwaitInList(*ann, "friends", "wait profileButton");
    EXPECT_THAT(ann->Texts(), IsSupersetOf({"1", "2", "Annika", "Bobby"}));
    EXPECT_THAT(ann->Widgets(), Contains("profileButton").Times(1));
    ann->Tap("league_Button");
    ann->WaitText("Bobby");
    EXPECT_THAT(ann->Texts(), Contains("Annika").Times(3)) << "in the top bar, in the list and pinned";

    AwaitInList(*ann, "onlineFriends", "wait-text \"In menu\"");
    ann->Tap("home_Button");
    ann->Wait("friendOnlinePopup");
    // Kill gives the game no chance to sign off, unlike Quit, and Annika must still see him go
    // offline.
    bob->Kill();
    ann->WaitGone("friendOnlinePopup");
    AwaitInList(*ann, "onlineFriends", "wait-text None");
    TapInList(*ann, "friends", "profileButton");
    ann->WaitText("just now");
    EXPECT_THAT(ann->Widgets(), Not(Contains("friendProfileInviteButton")));

    ann->Tap("friendProfileRemoveFriendButton");
    ann->WaitText("No friends yet");
    ann->Quit();
}

TEST_F(Friends, ButtonsActOnWhatTheFriendIsDoingNow) {
    const auto [ann] = Meet("Annika");
    const auto bob = Stranger("Bobby", 3);
    MakeFriends(*ann, *bob);

    AwaitInList(*ann, "onlineFriends", "wait-text \"In menu\"");
    // The presence changes after the list has shown "In menu" and just before the tap. The button
    // on screen is out of date at that point, and the tap must lead to the new state and not to an
    // invitation. The steps below repeat this for a full team and for the profile.
    SetPresence(*bob, "match");
    ann->Tap("inviteButton");
    ann->WaitText("In match");
    EXPECT_THAT(ann->Widgets(), Not(Contains("inviteButton")));

    SetPresence(*bob, "team");
    AwaitInList(*ann, "onlineFriends", "wait askToJoinButton");
    SetPresence(*bob, "full team");
    ann->Tap("askToJoinButton");
    ann->WaitText("In full team");
    EXPECT_THAT(ann->Widgets(), Not(Contains("askToJoinButton")));

    SetPresence(*bob, "menu");
    TapInList(*ann, "friends", "profileButton");
    ann->WaitText("In menu");
    SetPresence(*bob, "chest opening");
    ann->Tap("friendProfileInviteButton");
    ann->WaitText("In chest opening");
    ann->Tap("friendProfileClose_Button");

    // The counterpart: when the friend really is in the menu, the same button does send the
    // invitation.
    SetPresence(*bob, "menu");
    TapInList(*ann, "onlineFriends", "inviteButton");
    bob->Receive(protocol::service::kRoomInvite);
    AwaitInList(*ann, "onlineFriends", "wait invitationSent");
    ann->Quit();
}

TEST_F(Friends, WhatCannotBeGrantedIsNotAnsweredAsAccepted) {
    const auto [ann] = Meet("Annika");
    const auto bob = Stranger("Bobby", 3);
    MakeFriends(*ann, *bob);
    AwaitInList(*ann, "friends", "wait profileButton");

    // The invitation names a room that does not exist, so accepting it cannot succeed and the
    // sender must hear a decline.
    Notify(*bob, protocol::service::kRoomInvite, {{"roomid", "nowhere"}});
    ann->Wait("roomInvite_Panel");
    ann->Tap("acceptButton");
    ann->WaitText("Invalid room name");
    bob->Receive(protocol::service::kDeclineRoomInvite);
    ann->Tap("_okButton");

    Notify(*bob, protocol::service::kRequestJoinTeam);
    ann->Tap("acceptButton");
    // The request can still be declined after the accept tap, which shows that the tap did not
    // settle it.
    ann->Tap("declineButton");
    bob->Receive(protocol::service::kDeclineJoinTeam);
    // Matching the start of the type covers the acceptance of an invitation and of a request to
    // join alike.
    for (const protocol::ServiceMessage& message : bob->inbox) EXPECT_FALSE(message.type.starts_with("Accept"));
    ann->Quit();
}

TEST_F(Friends, ThePinnedRowBringsTheOwnRowIntoView) {
    const auto [ann] = Meet("Annika");
    // The returned players are dropped at once, so the rivals are gone again while their points
    // stay in the league. With 1 to 11 points they take the eleven places above Annika, who
    // becomes number 12.
    for (int points = 1; points <= 11; ++points) Stranger("Rival " + std::to_string(points), points);
    ann->Tap("league_Button");
    ann->WaitText("Rival 11");
    // Two mentions of Annika mean that her own row is still out of view; after the tap on the
    // pinned row there are three.
    EXPECT_THAT(ann->Texts(), testing::AllOf(Contains("12"), Contains("Annika").Times(2)));

    ann->Tap("globalLeagueStaticPlayerRow");
    ann->WaitTextGone("Rival 11");
    ann->Do("where globalLeagueStaticPlayerRow 30");  // disabled until the list has arrived
    EXPECT_THAT(ann->Texts(), Contains("Annika").Times(3));

    ann->Tap("myLeague_Button");
    ann->WaitText("You are number 12");
    ann->Tap("allLeagues_Button");
    ann->Tap("allLeaguesBack_Button");
    ann->Tap("globalLeague_Button");
    ann->Quit();
}

}  // namespace
}  // namespace korvalen
