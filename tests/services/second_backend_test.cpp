/*
 * Runs SecondBackendManager against the scene's server, alone and together with other players.
 * Start() builds a manager on the same folder each time, so a second call plays a restart on the
 * same device. OtherDevice is a separate client on the same network that logs its own events and
 * keeps the messages it gets. What the manager makes of those events is read from the recording
 * menus, and what it sends from the other device's inbox. Most waits rest on menus.redraws or on
 * the texts in the menus.
 */
#include <gmock/gmock.h>

#include "server/storage/sqlite_database.h"
#include "services/second_backend/second_backend_manager.h"
#include "services/services_scene.h"

namespace korvalen {
namespace {

using namespace testing;
using namespace protocol::event;
using protocol::EventAttributes;

// Another device, online under the given name with 7 points and 4 goals.
class OtherDevice {
public:
    OtherDevice(Network& network, const ServerEndpoint& server, const std::string& name = "Ann")
        : _network(network), _servers(server), _client(network, _servers, _folder / "id") {
        // Subscribed before the client starts, so that no message can come in unheard.
        _client.messageReceived.Subscribe(_lifetime, [this](const auto& message) { _inbox.push_back(message); });
        _client.Start();
        const auto logIn = [&](auto... handlers) { _client.LogInDevice(handlers...); };
        id = Await<protocol::LoggedIn>(network, logIn).reply.value().user;
        Send(kUpdatePlayerDataList, {{"DisplayName", name}});
        Send(kTotalPoint, {{"TotalPoint", 7}});
        Send(kGoal, {{"Goal", 4}});
        // Comes last, when the name, points and goals have been sent, so whoever hears that this
        // player is online can be shown all of them.
        Send(kIamOnline);
    }

    // Waits for the answer to the event, which keeps a row of calls in order.
    void Send(const char* key, const EventAttributes& attributes = {}) {
        Await<protocol::ScriptData>(_network, [&](auto... handlers) {
            _client.LogEvent(key, attributes, EventBackendClient::Delivery::Once, handlers...);
        });
    }

    // Waits for a message with this title and leaves the others for later calls, so a test may ask
    // for them in another order than they came. The one taken is swapped for an empty message, so
    // asking again for the same title needs a second one. The search starts afresh each time, as a
    // new message can move the vector's elements.
    protocol::ScriptMessage Receive(const std::string& title) {
        const auto find = [&] { return std::ranges::find(_inbox, title, &protocol::ScriptMessage::title); };
        PollUntil(_network, [&] { return find() != _inbox.end(); });
        return std::exchange(*find(), {});
    }

    std::string id;

private:
    Network& _network;
    // Declared before the client, which is given a path in it, and so destroyed after the client.
    TemporaryFolder _folder;
    FixedServerDirectory _servers;
    EventBackendClient _client;
    std::vector<protocol::ScriptMessage> _inbox;
    // Declared last and so destroyed first, before the inbox that the handler writes to.
    Lifetime _lifetime;
};

struct SecondBackend : Test, ServicesScene {
    Handle<SecondBackendManager> second;

    // The observer is set on the class and not on one client. Removing it keeps a later test from
    // calling a handler whose local variables are gone.
    ~SecondBackend() override { EventBackendClient::ObserveEvents({}); }

    void Start() {
        // The handle is empty on the first call. Later the old manager is destroyed, and a frame
        // run, before another one is made on the same folder.
        if (second) second->Object().Destroy();
        RunFrame();
        second = scene.Root().AddChild("SecondBackendManager").Add<SecondBackendManager>(folder.Root());
        second->Init();
        AwaitSync();
    }

    // A sync ends by loading the friends.
    void AwaitSync() {
        // The count is taken when the wait begins, so a sync that ended earlier does not satisfy
        // it. Call this straight after the step that sets off the sync.
        Await([&, before = menus.redraws] { return menus.redraws > before; });
    }

    void Earn(int points) {
        second->AddPoint(points);
        // Adds 2 goals whatever the points, which is where the goal count of 2 in the first test
        // comes from.
        second->UpdateGoals(2);
        second->SyncFromServiceToDataManager();
        AwaitSync();
    }

    void Befriend(OtherDevice& ann) {
        second->AddToPlayerFriendsListDocument(ann.id);
        // The request has to reach her before she accepts, or there would be nothing to accept.
        ann.Receive(protocol::title::kFriendRequest);
        ann.Send(kAcceptFriendRequest, {{"FriendUserID", second->currentUserID}});
    }
};

TEST_F(SecondBackend, ItsLoginOverridesTheLiveOnesAndAReturningProfileKeepsItsAccount) {
    LogIn();
    Start();
    const std::string user = second->currentUserID;
    EXPECT_THAT(rooms.Authentication().userId, AllOf(Eq(user), Ne(backend->currentUserID)));
    Earn(3);

    // Makes the profile count as a returning one. The next test leaves this out, and there the
    // second Start() gets a new account.
    profile.SetOpenCount();
    // A local value that the sync must replace with the server's 3.
    profile.SetTotalPoint(500);
    Start();
    EXPECT_EQ(second->currentUserID, user);
    EXPECT_EQ(profile.GetTotalPoint(), 3);
    EXPECT_EQ(profile.GetTotalGoalCount(), 2);
    EXPECT_EQ(profile.GetCoinCount(), 100);
}

TEST_F(SecondBackend, AFreshProfileReplacesTheDevicesOldAccountButOnlyOnce) {
    Start();
    const std::string oldUser = second->currentUserID;
    Earn(9);

    Start();
    const std::string user = second->currentUserID;
    EXPECT_THAT(user, AllOf(Ne(oldUser), Not(IsEmpty())));
    EXPECT_EQ(profile.GetTotalPoint(), 0);

    // The points are added while the server is down and must still arrive. The login that follows
    // must keep the account, although this profile has already had one replaced.
    server.Stop();
    second->AddPoint(3);
    server.Start();
    AwaitSync();
    EXPECT_EQ(second->currentUserID, user);
    EXPECT_EQ(profile.GetTotalPoint(), 3);
    EXPECT_EQ(profile.GetDisplayName(), "Tester");
}

TEST_F(SecondBackend, AFreshProfileLogsInAgainEvenWhenTheOldAccountCannotBeDeleted) {
    Start();
    const std::string user = second->currentUserID;
    Earn(9);
    const auto database = server::OpenSqliteDatabase(server.DataFolder() / "korvalen.sqlite");
    // Makes any deletion of a player fail inside the database, so the old account survives and the
    // login has to go on with it, its 9 points included.
    database->Execute("CREATE TRIGGER kept BEFORE DELETE ON players BEGIN SELECT RAISE(ABORT, 'kept'); END");

    Start();
    EXPECT_TRUE(log.Contains("The old device account was not deleted: "));
    EXPECT_EQ(second->currentUserID, user);
    EXPECT_EQ(rooms.Authentication().userId, user);
    EXPECT_EQ(profile.GetTotalPoint(), 9);
}

TEST_F(SecondBackend, WaitsForTheStartUpToMakeTheProfileAndThenSendsItsName) {
    // Puts the profile in the state before the start-up has made it: no name and neither open nor
    // new. The manager may check it but must not log in yet.
    profile.playerData.firstOpen = false;
    profile.playerData.displayName.clear();
    profile.isNewPlayer = false;
    second = scene.Root().AddChild("SecondBackendManager").Add<SecondBackendManager>(folder.Root());
    second->Init();
    AwaitLog("Auth check");
    RunFrame();
    EXPECT_FALSE(log.Contains("Returning Player for device"));

    // Now there is a name, and the login goes on without a further call to the manager.
    profile.SetFirstOpen("Newcomer");
    AwaitSync();
    EXPECT_TRUE(log.Contains("New player for device"));
    EXPECT_FALSE(log.Contains("Error on Display Name changes!"));
    EXPECT_EQ(second->displayName, "Newcomer");
    EXPECT_EQ(profile.GetDisplayName(), "Newcomer");
}

TEST_F(SecondBackend, FillsTheListsWithoutRepeatingRows) {
    Start();
    OtherDevice ann(network, endpoint);
    ann.Send(kFriendRequest, {{"FriendUserID", second->currentUserID}});
    // The mark shows that the request has reached this player, so the refresh below can list it.
    Await([&] { return menus.isFriendButtonMarked; });
    second->RefreshAllFriendPanel();
    AwaitTexts(menus.requests, {"from Ann"});

    second->AcceptFriendRequest(ann.id);
    // Asks for the same lists twice, so rows added to the old ones instead of replacing them would
    // show up double.
    for (int again = 0; again < 2; ++again) {
        second->GetFriendsList();
        second->GetOnlineFriendsForFriendlyMatch(2);
    }
    second->GetGlobalLeaderboard();
    // Finds "Ann", so the search takes part of a name and ignores case. The star shows that she is
    // already a friend.
    second->SearchByDisplayName("aN");
    AwaitTexts(menus.found, {"Ann *"});
    EXPECT_THAT(menus.requests, IsEmpty());
    EXPECT_THAT(menus.online, ElementsAre("Ann in menu"));
    EXPECT_EQ(menus.guests[2], menus.online);
    EXPECT_THAT(menus.friends, ElementsAre("1. Ann 7", "2. me 0"));
    EXPECT_EQ(menus.league, menus.friends);
    EXPECT_EQ(menus.pinned, "2. me 0");

    second->SearchByDisplayName("ab");
    AwaitTexts(menus.found, {"'ab'  not found!"});
    EXPECT_TRUE(menus.wasSearchInputCleared);

    second->StartRoutine(second->TimeTest());
    AwaitLog("TimeTest: ");
}

TEST_F(SecondBackend, CountsTheReceivedRequestsAsTheFriendListIsRead) {
    Start();
    OtherDevice ann(network, endpoint, "Ann"), bob(network, endpoint, "Bob"), cid(network, endpoint, "Cid");
    for (OtherDevice* asker : {&ann, &bob}) asker->Send(kFriendRequest, {{"FriendUserID", second->currentUserID}});
    second->AddToPlayerFriendsListDocument(cid.id);
    // Makes sure that the player's own request has gone through before the lists are read.
    cid.Receive(protocol::title::kFriendRequest);

    second->GetFriendsList();
    Await([&] { return menus.requests.size() == 3; });
    EXPECT_THAT(menus.requests, UnorderedElementsAre("from Ann", "from Bob", "to Cid"));
    // Three rows but a count of 2: the request sent to Cid is listed and not counted.
    EXPECT_EQ(menus.requestCount, 2);
    // The count came while no rows were shown yet, so it does not depend on the request list
    // having been drawn.
    EXPECT_THAT(menus.requestsWhenCounted, IsEmpty());
}

TEST_F(SecondBackend, AnnouncesAFriendForAsLongAsTheyAreOnline) {
    Start();
    OtherDevice ann(network, endpoint);
    Befriend(ann);
    second->GetFriendsList();
    AwaitTexts(menus.online, {"Ann in menu"});
    second->CheckOnlineFriendsForPopup();
    EXPECT_EQ(menus.announced, "Ann");

    // From here on the popup follows her going and coming back, with no further check asked for by
    // the test.
    ann.Send(kIamOffline);
    Await([&] { return menus.announced.empty(); });
    ann.Send(kIamOnline);
    Await([&] { return menus.announced == "Ann"; });
}

TEST_F(SecondBackend, CarriesInvitationsBothWaysButNoUnaskedAcceptance) {
    namespace title = protocol::title;
    Start();
    OtherDevice ann(network, endpoint);
    Befriend(ann);
    // One set of attributes serves all the events sent to this player; her device logs the raw
    // events itself.
    const EventAttributes toMe{{"FriendID", second->currentUserID}, {"RoomID", "room"}, {"Slot", 5}};

    // Four events but three texts: nobody asked to join her team, so the acceptance must leave no
    // news. It is sent first, so it has been dealt with by the time the others show.
    for (const char* key : {kAcceptJoinTeam, kRoomInvite, kAskToJoinTeam, kFriendlyMatchInvite}) ann.Send(key, toMe);
    AwaitTexts(menus.news,
               {"Ann (7, 4) invites to room", "Ann (7, 4) asks to join", "Ann (7, 4) offers seat 5 of room"});
    second->AcceptRoomInvitation(ann.id);
    second->AcceptJoinTeamRequest(ann.id, "mine");
    second->DeclineFriendlyMatch(ann.id, "room", 5);
    ann.Receive(title::kRoomInvitationAccepted);
    EXPECT_EQ(ann.Receive(title::kJoinTeamAccepted).roomID, "mine");
    ann.Receive(title::kFriendlyMatchDecline);

    // The recorder just appends, so the old texts must go before the next exact comparison.
    menus.news.clear();
    second->invitedPlayersIDs = {ann.id};
    second->InviteFriendToRoom(ann.id, "room");
    second->AskToJoinTeam(ann.id);
    second->InviteFriendlyMatch(ann.id, "room", 5);
    // Waits for the last of the three requests, so that her answers come after them. This time the
    // same acceptance is expected and gives "join room".
    EXPECT_EQ(ann.Receive(title::kFriendlyMatchInvite).slot, 5);
    for (const char* key : {kDeclineRoomInvitation, kAcceptJoinTeam, kFriendlyMatchDecline}) ann.Send(key, toMe);
    AwaitTexts(menus.news, {"Ann declined team invitation.", "join room", "Ann declined friendly match invitation."});
    EXPECT_THAT(second->invitedPlayersIDs, IsEmpty());
}

TEST_F(SecondBackend, OnlyTheInvitationsAreHeldBackWhenTheFriendHasNoId) {
    Start();
    std::vector<std::string> sent;
    // Records the keys as events are logged, so the order of the calls can be checked without
    // waiting for the server.
    EventBackendClient::ObserveEvents([&](const protocol::LogEvent& event) { sent.push_back(event.key); });
    second->InviteFriendToRoom("", "room");
    second->InviteFriendlyMatch("", "room", 1);
    second->DeclineFriendlyMatch("", "room", 1);
    second->AskToJoinTeam("");
    second->AcceptRoomInvitation("");
    second->DeclineRoomInvitation("");
    second->AcceptJoinTeamRequest("", "room");
    second->DeclineJoinTeamRequest("");
    // Eight calls leave five events: the room invitation, the friendly match invitation and its
    // refusal are held back, while the rest go out even with an empty ID.
    EXPECT_THAT(sent, ElementsAre(kAskToJoinTeam, kAcceptRoomInvitation, kDeclineRoomInvitation, kAcceptJoinTeam,
                                  kDeclineJoinTeam));
}

}  // namespace
}  // namespace korvalen
