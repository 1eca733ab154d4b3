/*
 * Plays one player's game, through backend, against a live server on which TestPlayers act as the
 * other people. Those players send requests or visit the player's service room, the news reaches
 * backend over the network, and the recorded menus show what the game made of it. Little of this
 * happens at once, so a test waits for a redraw, a text or a log line before it checks or goes on.
 * The last test needs no server: it checks the wording of elapsed times.
 */
#include "services/backend/friends.h"

#include <gmock/gmock.h>

#include "server/storage/sqlite_database.h"
#include "server/test_player.h"
#include "services/backend/own_player.h"
#include "services/menus/social_wording.h"
#include "services/services_scene.h"

namespace korvalen {
namespace {

using namespace testing;
using namespace protocol::service;

struct LiveFriends : Test, ServicesScene {
    LiveFriends() { LogIn(); }

    const std::string& Me() const { return backend->currentUserID; }

    // Each Send waits for its answer, so the name and points have been dealt with before the
    // caller goes on.
    std::unique_ptr<TestPlayer> AddPlayer(const std::string& name, int points = 0) {
        auto player = std::make_unique<TestPlayer>(network, endpoint);
        player->Send({kChangeDisplayName, {name}});
        player->Send({kTotalPoint, {points}});
        return player;
    }

    // The request has to be with the server before it can be accepted. Waiting for the redraw
    // means that the menus have caught up when this returns.
    std::unique_ptr<TestPlayer> AddFriend(const std::string& name, int points = 0) {
        auto player = AddPlayer(name, points);
        player->Send({kMakeFriendRequest, {Me()}});
        AwaitRedraw([&] { backend->AcceptFriendRequest(player->Id()); });
        return player;
    }

    void AwaitRedraw(const std::function<void()>& cause) {
        // Counted before the cause runs, or a redraw within it would go unnoticed and the wait
        // could time out.
        const int before = menus.redraws;
        cause();
        Await([&] { return menus.redraws > before; });
    }

    int NotifyMe(TestPlayer& sender, const char* kind, protocol::JoinData details = {}) {
        details[kind] = Me();
        // The room is looked up in the player's object, and the entry named after the kind carries
        // the player's ID.
        return sender.Visit(sender.Load(Me()).serviceRoomId, details);
    }

    // A search without a match also ends the wait, since its not found text is an entry of the
    // list.
    RecordingMenus::Texts Search(const std::string& text) {
        backend->SearchByDisplayName(text);
        Await([&] { return !menus.found.empty(); });
        return menus.found;
    }
};

TEST_F(LiveFriends, RequestsAreListedAnsweredAndWithdrawn) {
    const auto ann = AddPlayer("Ann", 9);
    const auto bob = AddPlayer("Bob");
    // One request goes out and one comes in, so that the list has to tell the two directions
    // apart.
    backend->AddToPlayerFriendsListDocument(bob->Id());
    EXPECT_THAT(bob->Receive(kFriendRequest), ElementsAre(protocol::ServiceValue(Me())));
    ann->Send({kMakeFriendRequest, {Me()}});
    NotifyMe(*ann, kFriendRequest);
    AwaitTexts(menus.requests, {"from Ann", "to Bob"});
    EXPECT_TRUE(menus.isFriendButtonMarked);
    EXPECT_THAT(menus.friends, IsEmpty());

    backend->AcceptFriendRequest(ann->Id());
    AwaitTexts(menus.friends, {"1. Ann 9", "2. me 0"});
    EXPECT_THAT(menus.online, ElementsAre("Ann in menu"));

    // Declining does two jobs here: it withdraws the player's own request to Bob and ends the
    // friendship with Ann. Without friends, the player's own row goes as well.
    backend->DeclineFriendRequest(bob->Id());
    backend->DeclineFriendRequest(ann->Id());
    AwaitTexts(menus.friends, {});
    EXPECT_THAT(menus.requests, IsEmpty());
    EXPECT_THAT(ann->LoadOwn().friends, IsEmpty());
}

TEST_F(LiveFriends, CrossedRequestsMakeFriendsAndOneToOneselfMakesNothing) {
    const auto ann = AddPlayer("Ann", 1);
    ann->Send({kMakeFriendRequest, {Me()}});
    backend->AddToPlayerFriendsListDocument(Me());
    // Ann has already asked, so asking her back makes the friendship without anyone accepting. The
    // request to oneself above must leave no entry.
    backend->AddToPlayerFriendsListDocument(ann->Id());

    AwaitTexts(menus.friends, {"1. Ann 1", "2. me 0"});
    EXPECT_THAT(menus.requests, IsEmpty());
}

TEST_F(LiveFriends, AChangeThatTheServerNeverGotDoesNotShow) {
    const auto ann = AddFriend("Ann", 1);
    const auto bob = AddPlayer("Bob");
    bob->Send({kMakeFriendRequest, {Me()}});
    // Shows Bob's request before the server stops, so that there is something which could wrongly
    // change.
    AwaitRedraw([&] { backend->RefreshAllFriendPanel(); });
    StopServer();

    backend->DeclineFriendRequest(ann->Id());
    backend->AcceptFriendRequest(bob->Id());
    // Waits until the failure has been logged; checked earlier, the lists would be unchanged in
    // any case.
    AwaitLog("Error loading friends list: ");
    EXPECT_THAT(menus.friends, ElementsAre("1. Ann 1", "2. me 0"));
    EXPECT_THAT(menus.requests, ElementsAre("from Bob"));
}

TEST_F(LiveFriends, OnlyAFriendInTheMenuIsAnnouncedButAllWhoAreOnlineAreListed) {
    auto ann = AddFriend("Ann", 2);
    const auto bob = AddFriend("Bob", 1);
    // Bob is online but not in the menu, so he is listed as a guest and not announced.
    bob->Send({kInGameStatus, {"team"}});
    backend->CheckOnlineFriendsForPopup();
    backend->GetOnlineFriendsForFriendlyMatch(3);
    AwaitTexts(menus.guests[3], {"Ann in menu", "Bob in team"});
    EXPECT_EQ(menus.announced, "Ann");

    // Copied before the player is destroyed, so that the same account can come back below.
    const Credentials credentials = ann->credentials;
    ann.reset();
    Await([&] { return menus.announced.empty(); });
    EXPECT_THAT(menus.online, ElementsAre("Bob in team"));

    // This constructor does not log in, so both steps follow. Joining is what brings Ann back
    // online.
    TestPlayer returning(network, endpoint, {}, credentials);
    returning.LogIn();
    returning.Join();
    Await([&] { return menus.announced == "Ann"; });
}

// A client that has never logged in skips the popup check that follows the redraw.
TEST_F(LiveFriends, AFriendGoingOfflineFromAnEmptyListClosesTheAnnouncementAtOnce) {
    BackendClient client(network, servers, {});
    const OwnPlayer own(*backend, client);
    Friends friends(scene, client, own);
    menus.announced = "Ann";
    EXPECT_TRUE(friends.HandleNews({kFriendOffline, {"someone"}}));
    // Nothing polls the network after the news, so the announcement must have been closed within
    // HandleNews itself.
    EXPECT_EQ(menus.announced, "");
}

TEST_F(LiveFriends, AFriendWhoseObjectNoLongerLoadsIsNeitherAnnouncedNorOffered) {
    const auto ann = AddFriend("Ann");
    const auto bob = AddFriend("Bob");
    // Deletes the row behind the server's back. Ann stays connected and stays a friend, but her
    // object can no longer be loaded.
    server::OpenSqliteDatabase(server.DataFolder() / "korvalen.sqlite")
        ->Execute("DELETE FROM players WHERE user_id = $1", {ann->Id()});

    backend->CheckOnlineFriendsForPopup();
    backend->GetOnlineFriendsForFriendlyMatch(3);
    // The checks below do not wait, so this load, asked for after the two lookups, gives their
    // answers time to come in.
    LoadOwnProfile();
    EXPECT_EQ(menus.announced, "Bob");
    EXPECT_THAT(menus.guests[3], ElementsAre("Bob in menu"));
}

TEST_F(LiveFriends, NobodyIsAnnouncedToAFullParty) {
    const auto ann = AddFriend("Ann");
    // The comma polls the rooms before each look at their state; without the poll the state might
    // not move on.
    const auto awaitRooms = [&](RoomClientState state) { Await([&] { return rooms.Poll(), rooms.State() == state; }); };
    rooms.Connect("1", Region::None);
    awaitRooms(RoomClientState::ConnectedToMaster);
    // With room for one player, its creator alone makes the party full.
    rooms.CreateRoom("party", {.settings = {.maxPlayers = 1}});
    awaitRooms(RoomClientState::Joined);

    // Set by hand, so that the check has an announcement to take down.
    menus.announced = "Ann";
    backend->CheckOnlineFriendsForPopup();
    LoadOwnProfile();
    EXPECT_EQ(menus.announced, "");
}

TEST_F(LiveFriends, InvitationsGoOutAndTheirAnswersComeBack) {
    const auto ann = AddFriend("Ann");
    backend->friendToInviteID = ann->Id();
    for (const char* answer : {kDeclineRoomInvite, kAcceptRoomInvite}) {
        // Filled again for each answer: a refusal and an acceptance both remove Ann and leave the
        // other entry.
        backend->invitedPlayersIDs = {"someone", ann->Id()};
        backend->InviteFriendToRoom(ann->Id(), "party");
        EXPECT_EQ(protocol::TextOf(ann->Receive(kRoomInvite)[1]), "party");
        NotifyMe(*ann, answer);
        AwaitTexts(backend->invitedPlayersIDs, {"someone"});
    }
    EXPECT_EQ(backend->friendToInviteID, "");

    // Ann accepts before she was asked. The news below has join team only once, after the declined
    // request, so this answer had no effect.
    NotifyMe(*ann, kAcceptJoinTeam, {{"roomid", "unasked"}});
    for (const char* answer : {kDeclineJoinTeam, kAcceptJoinTeam}) {
        backend->AskToJoinTeam(ann->Id());
        // Ann answers only once the request has reached her.
        ann->Receive(kRequestJoinTeam);
        NotifyMe(*ann, answer, {{"roomid", "team"}});
    }

    backend->InviteFriendlyMatch(ann->Id(), "friendly", 3);
    EXPECT_EQ(protocol::IntOf(ann->Receive(kFriendlyMatchInvite)[5]), 3);
    NotifyMe(*ann, kDeclineFriendlyMatch, {{"roomid", "friendly"}, {"slot", "3"}});
    // The accepted room invitation adds no text of its own, which is why five answers to real
    // requests give four entries.
    AwaitTexts(menus.news, {"Ann declined team invitation.", "Ann declined join request.", "join team",
                            "Ann declined friendly match invitation."});
    EXPECT_EQ(menus.decliner, ann->Id());

    // Without a known service room there is nowhere to send the request, so it is only logged.
    backend->AskToJoinTeam("stranger");
    EXPECT_TRUE(log.Contains("Did not have serviceRoomId for friend: stranger"));
}

TEST_F(LiveFriends, InvitationsComeInAndCanBeAnsweredEvenByAFriendOfAMoment) {
    const auto ann = AddPlayer("Ann", 7);
    ann->Send({kGoal, {4}});
    AwaitRedraw([&] { backend->AddToPlayerFriendsListDocument(ann->Id()); });
    // No redraw is awaited after this, so the invitations may arrive before the game has listed
    // Ann as a friend.
    ann->Send({kAcceptFriendRequest, {Me()}});

    NotifyMe(*ann, kRoomInvite, {{"roomid", "party"}});
    NotifyMe(*ann, kRequestJoinTeam);
    NotifyMe(*ann, kFriendlyMatchInvite, {{"roomid", "friendly"}, {"slot", "5"}});
    // The numbers in brackets are Ann's 7 points and 4 goals.
    AwaitTexts(menus.news,
               {"Ann (7, 4) invites to party", "Ann (7, 4) asks to join", "Ann (7, 4) offers seat 5 of friendly"});

    backend->DeclineRoomInvitation(ann->Id());
    backend->AcceptJoinTeamRequest(ann->Id(), "mine");
    backend->DeclineFriendlyMatch(ann->Id(), "friendly", 5);
    ann->Receive(kDeclineRoomInvite);
    EXPECT_EQ(protocol::TextOf(ann->Receive(kAcceptJoinTeam)[2]), "mine");
    ann->Receive(kDeclineFriendlyMatch);
}

TEST_F(LiveFriends, TheLeaderboardPinsThePlayerFirstWithoutARankAndThenWithIt) {
    const auto ann = AddPlayer("Ann", 9);
    const auto bob = AddPlayer("Bob", 1);
    backend->AddPoint(3);
    Await([&] { return profile.GetTotalPoint() == 3; });

    backend->GetGlobalLeaderboard();
    // Checked before the network is polled again: the player is pinned at once, with 0 in place of
    // a rank that is not known yet. It becomes 2 when the league arrives.
    EXPECT_EQ(menus.pinned, "0. me 3");
    AwaitTexts(menus.league, {"1. Ann 9", "2. me 3", "3. Bob 1"});
    EXPECT_EQ(menus.pinned, "2. me 3");
}

TEST_F(LiveFriends, TheSearchIgnoresCaseSkipsThePlayerAndMarksFriends) {
    // The player's own name matches mAr as well, so its absence from the results shows that the
    // player is skipped. Mart matches no one else and finds nothing.
    profile.SetDisplayName("Marty");
    backend->ChangeDisplayName();
    // The list keeps the four players alive, and so connected, until the test ends. Only maria is
    // a friend, hence her star.
    const auto players = {AddFriend("maria"), AddPlayer("MARK"), AddPlayer("Max"), AddPlayer("M😀")};

    EXPECT_THAT(Search("mAr"), ElementsAre("maria *", "MARK"));
    EXPECT_THAT(Search("M😀"), ElementsAre("M😀"));
    EXPECT_THAT(Search("Mart"), ElementsAre("'Mart'  not found!"));
    EXPECT_THAT(Search(std::string(300, 'm')), ElementsAre(EndsWith("not found!")));
    EXPECT_FALSE(menus.wasSearchInputCleared);

    // Two characters are refused here, although the letter and emoji above were accepted. That
    // fits a count in UTF-16 units, in which the emoji takes two: 3 units against 2.
    backend->SearchByDisplayName("éé");
    EXPECT_THAT(menus.news, ElementsAre("Please enter minimum 3 character!"));
    EXPECT_TRUE(menus.wasSearchInputCleared);
}

TEST(TimeAgo, UsesTheLargestUnitThatFits) {
    constexpr double kMinute = 60, kHour = 3600, kDay = 86'400;
    const DateTime now = DateTime::FromCalendar({2026, 6, 1});
    // Most cases sit on either side of a change of unit, and part units are dropped: 55 days are 7
    // weeks and 6 days and read as 7 weeks, and 119 minutes read as one hour. One day more, 56,
    // already reads as 2 months. The negative case lies 3 days in the future and reads as just
    // now.
    const std::pair<double, const char*> cases[] = {
        {301 * kDay, "a long time ago"}, {300 * kDay, "10 months ago"}, {56 * kDay, "2 months ago"},
        {55 * kDay, "7 weeks ago"},      {14 * kDay, "2 weeks ago"},    {13 * kDay, "13 days ago"},
        {47 * kHour, "yesterday"},       {23 * kHour, "23 hours ago"},  {119 * kMinute, "one hour ago"},
        {2 * kMinute, "2 minutes ago"},  {kMinute, "one minute ago"},   {59, "just now"},
        {-3 * kDay, "just now"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(getTimeAgo(now.AddSeconds(-seconds), now), text);
}

}  // namespace
}  // namespace korvalen
