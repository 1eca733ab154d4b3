/*
 * Runs the event backend's client against a real test server on each database engine, from device
 * login through pushed messages to rankings. A Device wraps one client: its constructor
 * subscribes, starts the client and polls until a login is answered, and its helpers turn callback
 * calls into blocking ones by driving the shared Network. The login is cleared whenever
 * availability changes and pushed messages queue in the inbox, so tests poll those two fields to
 * learn what has happened. The fixture gives each test two devices, ann and bob, whose identities
 * rest on separate secret files.
 */
#include <gmock/gmock.h>

#include "platform/backend/event_backend_client.h"
#include "protocol/faulty_proxy.h"
#include "server/test_database.h"
#include "server/test_server.h"
#include "server/waiting.h"

namespace korvalen {
namespace {

using namespace protocol;
using Delivery = EventBackendClient::Delivery;
using testing::ElementsAre;

// Logs in whenever the service becomes available, as the game does.
struct Device {
    Device(Network& usedNetwork, const ServerEndpoint& server, const Path& secretFile)
        : network(usedNetwork), servers(server), client(network, servers, secretFile) {
        // Both subscriptions are made before Start, so the first change of availability cannot be
        // missed.
        client.messageReceived.Subscribe(lifetime, [this](const ScriptMessage& message) { inbox.push_back(message); });
        client.availabilityChanged.Subscribe(lifetime, [this](bool available) {
            // Cleared on loss as well as on return, so an empty user means that no login has been
            // answered since the last change. Tests poll for this to notice a lost connection.
            login = {};
            if (available) client.LogInDevice([this](const LoggedIn& answer) { login = answer; }, {});
        });
        client.Start();
        // Blocks until the first login is answered, so a constructed Device has a user ID that can
        // be read at once.
        PollUntil(network, [this] { return !login.user.empty(); });
    }

    // Waits for either outcome: the caller reads reply after a success and failure.code after a
    // refusal. The attributes and key are captured by reference, which holds because Await
    // finishes before this returns.
    Outcome<ScriptData> Log(const char* key, EventAttributes attributes = {}, Delivery delivery = Delivery::Once) {
        return Await<ScriptData>(network,
                                 [&](auto... handlers) { client.LogEvent(key, attributes, delivery, handlers...); });
    }

    PlayerObject Details() {
        return Await<PlayerObject>(network, [&](auto... handlers) { client.LoadAccountDetails(handlers...); })
            .reply.value();
    }

    // Keeps the order of the answer and reduces each entry to its name and rank, so that a test
    // can compare both at once.
    std::vector<std::pair<std::string, int>> Ranking(LoadRanking request) {
        const auto load = [&](auto... handlers) { client.LoadRanking(request, handlers...); };
        const auto entries = Await<EventBackendClient::Entries>(network, load).reply.value();
        std::vector<std::pair<std::string, int>> ranks;
        for (const LeaderboardEntry& entry : entries) ranks.emplace_back(entry.userName, entry.rank);
        return ranks;
    }

    ScriptMessage Receive() {
        PollUntil(network, [this] { return !inbox.empty(); });
        // Copied before the erase, which would leave a reference dangling. Messages come out
        // oldest first, so an unexpected push shows up as a wrong message in the next call.
        const ScriptMessage message = inbox.front();
        inbox.erase(inbox.begin());
        return message;
    }

    Network& network;
    FixedServerDirectory servers;
    EventBackendClient client;
    LoggedIn login;
    std::vector<ScriptMessage> inbox;
    // Declared last and so destroyed first, before the inbox and login that the handlers write to
    // and the client they are subscribed to.
    Lifetime lifetime;
};

class EventBackend : public testing::TestWithParam<Engine> {
protected:
    void SetUp() override {
        if (database.Unavailable()) GTEST_SKIP() << kNoPostgres;
    }

    // Returns void because ASSERT_TRUE needs that. A failed assertion leaves this helper but not
    // the calling test, and the replies before the last are not checked.
    static void Introduce(Device& device, const char* name, int points) {
        device.Log("UpdatePlayerDataList_EVT", {{"DisplayName", name}});
        device.Log("TotalPoint_EVT", {{"TotalPoint", points}});
        device.Log("Goal_EVT", {{"Goal", 2}});
        device.Log("IamOnline_EVT");
        ASSERT_TRUE(device.Log("CreatePlayerDataList_EVT").reply);
    }

    // The order of these members matters: the server takes its options from the database, and the
    // devices need the server, the network and the folder when they are constructed. Destruction
    // runs the other way round.
    TestDatabase database{GetParam()};
    TestServer host{database.Options()};
    Network network;
    TemporaryFolder secrets;
    Device ann{network, host.Endpoint(), secrets / "ann"};
    Device bob{network, host.Endpoint(), secrets / "bob"};
};

INSTANTIATE_TEST_SUITE_P(, EventBackend, EachEngine(), EngineName);

TEST_P(EventBackend, ADeviceIsKnownByItsSecretUntilItDeletesItsAccount) {
    EXPECT_TRUE(ann.login.isNewPlayer);
    // Readable and writable by the file's owner alone, since whoever holds the secret can log in
    // as this player.
    EXPECT_EQ(std::filesystem::status(secrets / "ann").permissions(), std::filesystem::perms(0600));
    // A second client with the same secret file gets the same user, this time not as a new player.
    const Device returning(network, host.Endpoint(), secrets / "ann");
    EXPECT_EQ(std::pair(returning.login.user, returning.login.isNewPlayer), std::pair(ann.login.user, false));

    Introduce(ann, "Ann", 9);
    ann.Log("FriendRequest_EVT", {{"FriendUserID", bob.login.user}});
    ann.client.LogEvent("DeleteCurrentPlayerDeviceAccount_EVT", {});
    // The answer goes to Await's handlers and not into ann.login, so the new login is read from
    // the outcome.
    const auto fresh = Await<LoggedIn>(network, [&](auto... handlers) { ann.client.LogInDevice(handlers...); });
    EXPECT_TRUE(fresh.reply.value().isNewPlayer);
    EXPECT_EQ(ann.Details().totalPoint, 0);
    // Ann's request was waiting in bob's list, so deleting an account must also clear what it left
    // with others.
    EXPECT_TRUE(bob.Log("GetPlayerFriendsList_EVT").reply.value().friendsList.empty());
}

TEST_P(EventBackend, ADurableEventWhoseAnswerIsLostTakesEffectOnce) {
    FaultyProxy proxy(host.Endpoint().address);
    // Cat reaches the server through the proxy but expects the server's own fingerprint.
    Device cat(network, {proxy.Address(), host.Endpoint().fingerprint}, secrets / "cat");
    // Taken now, because cat.login is cleared when the connection drops.
    const EventAttributes whoIsCat{{"userID", cat.login.user}};

    // The delay leaves time between the server storing the event and its answer reaching cat.
    proxy.SetConditions({.delaySeconds = 0.3});
    bool answered = false;
    cat.client.LogEvent("TotalPoint_EVT", {{"TotalPoint", 3}}, Delivery::Durable,
                        [&](const auto&) { answered = true; });
    // Ann is connected directly, so she can see that the points are stored while cat's answer is
    // still held up.
    PollUntil(network,
              [&] { return ann.Log("GetOtherPlayerDetail_EVT", whoIsCat).reply.value().player.totalPoint > 0; });
    proxy.DropConnections();
    proxy.SetConditions({});

    // Waits until cat has noticed the loss; otherwise the next event might still go out on the old
    // connection.
    PollUntil(network, [&] { return cat.login.user.empty(); });
    // An event sent with Delivery::Once fails while disconnected, and its 5 goals must not turn up
    // later.
    EXPECT_EQ(cat.Log("Goal_EVT", {{"Goal", 5}}).failure.code, Failure::kDisconnected);
    // A durable event waits for the connection to return, so its reply also shows that cat is
    // back.
    EXPECT_TRUE(cat.Log("Goal_EVT", {{"Goal", 1}}, Delivery::Durable).reply);
    const PlayerObject details = cat.Details();
    EXPECT_TRUE(answered);
    // 3 points and not 6, although the answer to the first delivery was lost; 1 goal and not 6,
    // because the undelivered 5 were dropped.
    EXPECT_EQ(std::pair(details.totalPoint, details.goal), std::pair(3, 1));
}

TEST_P(EventBackend, AllElevenMessagesArePushed) {
    Introduce(ann, "Ann", 9);
    Introduce(bob, "Bob", 9);
    // Fourteen steps, of which one pushes no title to check and two repeat an earlier invitation
    // or request so that it can be answered both ways. That leaves eleven different titles. The
    // order matters, as answers follow their questions.
    const struct {
        Device& sender;
        const char* key;
        const char* title;
    } steps[] = {
        {ann, "FriendRequest_EVT", "Friend Request"},
        {bob, "AcceptFriendRequest_EVT", nullptr},
        {ann, "IamOffline_EVT", "Player Offline"},
        {ann, "IamOnline_EVT", "Player Online"},
        {ann, "RoomInvite_EVT", "Room Invite"},
        {bob, "DeclineRoomInvitation_EVT", "Room Invitation Decline"},
        {ann, "RoomInvite_EVT", "Room Invite"},
        {bob, "AcceptRoomInvitation_EVT", "Room Invitation Accepted"},
        {ann, "AskToJoinTeam_EVT", "Join Team Request"},
        {bob, "DeclineJoinTeam_EVT", "Join Team Declined"},
        {ann, "AskToJoinTeam_EVT", "Join Team Request"},
        {bob, "AcceptJoinTeam_EVT", "Join Team Accepted"},
        {ann, "FriendlyMatchInvite_EVT", "Friendly Match Invite"},
        {bob, "FriendlyMatchDecline_EVT", "Friendly Match Decline"},
    };
    ScriptMessage last;
    for (const auto& step : steps) {
        Device& receiver = &step.sender == &ann ? bob : ann;
        const UserId& id = receiver.login.user;
        ASSERT_TRUE(
            step.sender.Log(step.key, {{"FriendUserID", id}, {"FriendID", id}, {"RoomID", "room"}, {"Slot", 4}}).reply)
            << step.key;
        if (!step.title) continue;
        last = receiver.Receive();
        EXPECT_EQ(std::tie(last.title, last.senderId), std::tie(step.title, step.sender.login.user));
    }
    // The last message is bob's decline, so it carries his details: 9 points, 2 goals as text, and
    // the slot as a number.
    EXPECT_EQ(std::tie(last.displayName, last.roomID, last.point, last.goal, last.slot),
              std::tuple("Bob", "room", 9, "2", 4));
    // Bob has already accepted ann's request to join, so a second acceptance that names another
    // room is refused.
    EXPECT_EQ(bob.Log("AcceptJoinTeam_EVT", {{"FriendID", ann.login.user}, {"RoomID", "trap"}}).failure.code,
              Failure::kNotAllowed);
}

TEST_P(EventBackend, ListsSearchesAndRanksItsPlayers) {
    Device cat(network, host.Endpoint(), secrets / "cat");
    Introduce(ann, "Ann", 3);
    Introduce(bob, "Bob", 6);
    Introduce(cat, "Cat", 9);
    Await(network, [&](auto... handlers) { cat.client.ChangeAccountName("ANNA", handlers...); });
    bob.Log("FriendRequest_EVT", {{"FriendUserID", ann.login.user}});
    cat.Log("FriendRequest_EVT", {{"FriendUserID", ann.login.user}});
    ann.Log("AcceptFriendRequest_EVT", {{"FriendUserID", bob.login.user}});
    bob.Log("UpdateInGameStatus_EVT", {{"InGameStatus", "team"}});

    const ScriptData list = ann.Log("GetPlayerFriendsList_EVT").reply.value();
    // Bob alone is accepted; cat's request is still open, so she appears in friendsList but not
    // here.
    EXPECT_THAT(list.friendIDs, ElementsAre(bob.login.user));
    EXPECT_THAT(list.friendsList,
                testing::UnorderedElementsAre(testing::FieldsAre(bob.login.user, "Bob", FriendState::Accepted),
                                              testing::FieldsAre(cat.login.user, "ANNA", FriendState::Requested)));
    const PlayerObject detail = ann.Log("GetOtherPlayerDetail_EVT", {{"userID", bob.login.user}}).reply.value().player;
    EXPECT_EQ(std::tie(detail.online, detail.inGameStatus), std::tuple(true, "team"));
    // The search ignores case, and leaves out ann herself although "Ann" matches too.
    EXPECT_THAT(ann.Log("SearchPlayer_EVT", {{"DisplayName", "aN"}}).reply.value().playerIDs,
                ElementsAre(cat.login.user));

    using testing::Pair;
    EXPECT_THAT(ann.Ranking({"GlobalLeaderboard", 2}), ElementsAre(Pair("ANNA", 1), Pair("Bob", 2)));
    // Ranks are counted within the group: Bob with 6 points is 1 and Ann with 3 is 2. The caller
    // is included unasked, and cat, who is not an accepted friend, is left out.
    EXPECT_THAT(ann.Ranking({"GlobalLeaderboard", 200, std::vector{bob.login.user, cat.login.user}}),
                ElementsAre(Pair("Bob", 1), Pair("Ann", 2)));
    const auto loadOwn = [&](auto... handlers) { ann.client.LoadOwnRank("GlobalLeaderboard", handlers...); };
    // Points and rank are both 3, as ANNA with 9 and Bob with 6 are ahead.
    EXPECT_THAT(Await<LeaderboardEntry>(network, loadOwn).reply.value(),
                testing::FieldsAre(ann.login.user, "Ann", 3, 3));

    // Declining also ends a friendship that was accepted, and does so on both sides.
    ann.Log("DeclineFriendRequest_EVT", {{"FriendUserID", bob.login.user}});
    EXPECT_TRUE(bob.Log("GetPlayerFriendsList_EVT").reply.value().friendsList.empty());
    // The event answers in milliseconds, the server's clock in seconds; ten minutes of difference
    // are allowed.
    EXPECT_NEAR(ann.Log("ServerTime_EVT").reply.value().now / 1000.0,
                host.Time().UtcNow().SecondsSince(DateTime::UnixEpoch()), 600);
    EXPECT_EQ(ann.Log("Unheard_EVT").failure.code, Failure::kInvalidRequest);
}

}  // namespace
}  // namespace korvalen
