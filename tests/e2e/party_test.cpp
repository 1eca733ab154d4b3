/*
 * Brings two or three befriended players together in parties and friendly matches on one server.
 * The fixture adds the steps that the tests share: forming a party, inviting to a seat, handing a
 * player a car, and telling the human players of a match apart by team. What one game does reaches
 * the others with a delay, so tests wait for its effect on the other screen before they go on.
 * Changes to the assets come before the players meet, because games take them up when launched.
 */
#include <gmock/gmock.h>

#include "e2e/circle_of_friends.h"
#include "e2e/match_state.h"

namespace korvalen {
namespace {

using testing::Contains;
using testing::Not;
using testing::StartsWith;

struct WithFriends : testing::Test, CircleOfFriends {
    // Expects two friends who are both online. It returns once both sides show the party: the
    // member has a ready button and the master sees a name in the first place.
    static void FormParty(DrivenGame& master, DrivenGame& member) {
        TapInList(master, "onlineFriends", "inviteButton");
        member.Tap("acceptButton");
        member.Wait("ready_Button");
        master.Wait("teamPlayerName_01_Text");
    }

    static void InviteToSeat(DrivenGame& host, const std::string& slot) {
        host.Tap("plusButton_" + slot);
        host.Tap("inviteButton_" + slot);
        // The friend may not be listed yet, so the list of online friends is refreshed between
        // attempts.
        host.Retry("tap inviteButton", [&] { host.Tap("refreshOnlineFriends_Button"); });
        host.Wait("waitingSign");
    }

    // While their game is not running.
    void GiveCar(const std::string& name, const std::string& car) const {
        const Path file = FolderOf(name) / "playerData.json";
        std::string profile = ReadFile(file).value();
        // Puts the car right behind the bracket that opens the list: ["car_00"] becomes
        // ["car_01","car_00"]. The comma that goes in with it requires a list that already holds a
        // car.
        profile.insert(profile.find('[', profile.find("ownedCarsIDs")) + 1, '"' + car + "\",");
        WriteFileAtomically(file, profile);
    }

    // The team of each human, by name.
    static std::map<std::string, int> Humans(const MatchState& match) {
        // Bots are left out, so at() with the name of a player who is missing from the match
        // throws and fails the test. Names have to differ, or one player would replace the other.
        std::map<std::string, int> teams;
        for (const DataNode& car : match.Cars()) {
            if (!car["bot"].AsBool()) teams[car["name"].AsString()] = car["team"].AsInt();
        }
        return teams;
    }
};

TEST_F(WithFriends, APartyFormsPlaysOnOneTeamAndReturnsToItsLobby) {
    SetMatchLength(1);
    SetSearchTime(3);
    const auto [ann, bob] = Meet("Annika", "Bobby");
    Befriend(*ann, *bob, "Bobby");

    // The first invitation is declined, and the one in FormParty shows that a refusal does not
    // stand in the way of a second.
    TapInList(*ann, "onlineFriends", "inviteButton");
    bob->Wait("roomInvite_Panel");
    bob->Tap("declineButton");
    ann->WaitText("Bobby declined team invitation.");
    FormParty(*ann, *bob);
    // The master has no Play button until the member is ready.
    EXPECT_THAT(ann->Widgets(), Not(Contains("play_Button")));
    bob->Tap("ready_Button");
    ann->Tap("play_Button");

    for (DrivenGame* game : {ann.get(), bob.get()}) game->Wait("matchTitle_Text");
    const MatchState match = MatchState::Of(*ann);
    // Two against two: the party fills one team, and bots take the places that no stranger has
    // claimed.
    EXPECT_EQ(match.Cars().size(), 4U);
    EXPECT_EQ(Humans(match).at("Annika"), Humans(match).at("Bobby"));

    ann->Tap("exit_Button");
    ann->Wait("premadeRoomName_Panel");
    ann->WaitTextGone("connecting...");
    bob->Tap("exit_Button");
    ann->Wait("teamPlayerName_01_Text");
    bob->Wait("ready_Button");
    // Here the error is what is wanted: the lobby has to stay for two more seconds, not merely
    // flash up.
    EXPECT_THAT(ann->Try("wait-gone premadeRoomName_Panel 2"), StartsWith("error"));
    EXPECT_THAT(bob->Widgets(), Contains("ready_Button"));
    for (DrivenGame* game : {ann.get(), bob.get()}) game->Quit();
}

TEST_F(WithFriends, AMembersCarFollowsTheirGarageAndTheirStoreIsShutWhileTheyAreReady) {
    auto [ann, bob] = Meet("Annika", "Bobby");
    Befriend(*ann, *bob, "Bobby");
    bob->Quit();
    GiveCar("Bobby", "car_01");
    // The same name brings back the same player, now with the added car in the profile.
    bob = Enter("Bobby");
    FormParty(*ann, *bob);
    // The list leaves out the master's own car: one entry for a party of two, and none once Bobby
    // has left.
    EXPECT_EQ(ann->Do("party-cars"), R"(["car_00"])");

    for (const char* button : {"garage_Button", "car_01", "equipButton", "home_Button", "ready_Button"})
        bob->Tap(button);
    ann->Wait("readyText_01");
    EXPECT_EQ(ann->Do("party-cars"), R"(["car_01"])");

    bob->Tap("store_Button");
    bob->Tap("buyButton_gem_80");
    bob->WaitText("Not available while you are ready in a team");
    EXPECT_THAT(bob->Widgets(), Not(Contains("testStoreBuy_Button")));

    // Out of the party, the same purchase goes through: 50 gems to begin with and 80 bought make
    // 130.
    for (const char* button : {"home_Button", "premadeExitRoom_Button", "store_Button", "buyButton_gem_80"})
        bob->Tap(button);
    bob->Tap("testStoreBuy_Button");
    bob->WaitText("130");
    ann->Wait("plusButton_01");
    EXPECT_EQ(ann->Do("party-cars"), "[]");
    for (DrivenGame* game : {ann.get(), bob.get()}) game->Quit();
}

TEST_F(WithFriends, AThirdFriendAsksToJoinAndThePartyOutlivesItsMaster) {
    SetMatchLength(1);
    SetSearchTime(3);
    const auto [ann, bob, cyd] = Meet("Annika", "Bobby", "Cyd");
    Befriend(*ann, *bob, "Bobby");
    FormParty(*ann, *bob);
    // Cyd befriends Annika alone, so the request to join goes to the master.
    Befriend(*cyd, *ann, "Annika");

    TapInList(*cyd, "onlineFriends", "askToJoinButton");
    ann->Wait("joinRequestPopup");
    ann->Tap("acceptButton");
    cyd->Tap("ready_Button");
    bob->WaitText("Cyd");

    // With the master gone, the Play button passes to Bobby, and Cyd does not have to get ready
    // again.
    ann->Quit();
    bob->Tap("play_Button");
    for (DrivenGame* game : {bob.get(), cyd.get()}) game->Wait("matchTitle_Text");
    const MatchState match = MatchState::Of(*cyd);
    EXPECT_EQ(Humans(match).at("Bobby"), Humans(match).at("Cyd"));
    for (DrivenGame* game : {bob.get(), cyd.get()}) game->Quit();
}

TEST_F(WithFriends, AFriendWhoWasInvitedToALostPartyCanBeInvitedAgain) {
    const auto [ann, bob] = Meet("Annika", "Bobby");
    Befriend(*ann, *bob, "Bobby");
    TapInList(*ann, "onlineFriends", "inviteButton");
    bob->Wait("roomInvite_Panel");

    // The invitation is still open when the server goes. The new server listens at the same
    // address, so the running games can find it again.
    KillServer();
    ann->Tap("_okButton");
    StartServer();
    // It is enough that the button is offered again; the invitation itself is not sent.
    AwaitInList(*ann, "onlineFriends", "where inviteButton");
    for (DrivenGame* game : {ann.get(), bob.get()}) game->Quit();
}

TEST_F(WithFriends, AFriendlyHostDecidesWhoSits) {
    const auto [ann, bob] = Meet("Annika", "Bobby");
    Befriend(*ann, *bob, "Bobby");
    for (DrivenGame* game : {ann.get(), bob.get()}) game->Do("speed 3");
    ann->Tap("friendlyMatch_Button");

    InviteToSeat(*ann, "1");
    bob->Tap("declineButton");
    ann->WaitText("Bobby declined friendly match invitation.");
    ann->WaitGone("waitingSign");

    // Once with the invitation withdrawn before it is accepted, and once from the seat.
    for (const bool isSeated : {false, true}) {
        InviteToSeat(*ann, "1");
        if (isSeated) {
            bob->Tap("acceptButton");
            ann->WaitText("Bobby");
        }
        ann->Tap("playerSelectButton_1");
        ann->Tap("kickButton_1");
        ann->Wait("plusButton_1");
        // The withdrawn invitation is still on Bobby's screen. Accepting it too late has to end in
        // the same message as being removed from the seat.
        if (!isSeated) bob->Tap("acceptButton");
        bob->WaitText("You were kicked from the friendly match");
        bob->Tap("_okButton");
        // Waits until Bobby is back in the menu, where the next invitation can reach him, without
        // tapping Play.
        bob->Do("where play_Button 30");
    }
    for (DrivenGame* game : {ann.get(), bob.get()}) game->Quit();
}

TEST_F(WithFriends, AFriendlyMatchWithAFriendAndABotPaysNothing) {
    SetMatchLength(1);
    const auto [ann, bob] = Meet("Annika", "Bobby");
    Befriend(*ann, *bob, "Bobby");
    ann->Tap("friendlyMatch_Button");
    InviteToSeat(*ann, "1");
    bob->Tap("acceptButton");
    ann->Tap("plusButton_2");
    ann->Tap("addBotButton_2");
    // Both have to see each other before the start, or the match could begin while Bobby is still
    // on his way in.
    ann->WaitText("Bobby");
    bob->WaitText("Annika");
    ann->Tap("_startButton");

    for (DrivenGame* game : {ann.get(), bob.get()}) game->Wait("matchTitle_Text");
    const MatchState match = MatchState::Of(*bob);
    EXPECT_EQ(match.Cars().size(), 4U);
    // The host and the first seat play against each other, unlike the members of a party.
    EXPECT_NE(Humans(match).at("Annika"), Humans(match).at("Bobby"));
    for (DrivenGame* game : {ann.get(), bob.get()}) {
        game->Tap("exit_Button");
        game->Wait("play_Button");
        game->Quit();
    }
    for (const char* name : {"Annika", "Bobby"}) {
        // 100 coins and no points are what a new player has, so the match has left no trace in
        // either.
        EXPECT_EQ(ProfileOf(name)["coin"].AsInt(), 100);
        EXPECT_EQ(ProfileOf(name)["pointCount"].AsInt(), 0);
    }
}

}  // namespace
}  // namespace korvalen
