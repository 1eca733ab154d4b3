/*
 * Tests servers that share a PostgreSQL database and learn of each other through it: the server
 * list, notices between players at different servers, presence of one account at two servers, loss
 * of a killed server, and clocks that differ. Most steps cross from one server to the other with a
 * delay, so the tests poll or wait for a message before they check a state. Where a notice must
 * not have come, they first wait for a later one and then count the inbox.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "platform/net/server_connection.h"
#include "protocol/server_list.h"
#include "server/server_program.h"
#include "server/test_database.h"
#include "server/test_player.h"
#include "server/test_server.h"
#include "support/log_capture.h"

namespace korvalen {
namespace {

using namespace protocol::service;
using protocol::Failure;
using protocol::ServerEntry;
using Values = std::vector<protocol::ServiceValue>;

// The entry a server is expected to have in the list, with Eu as the region for all servers here.
ServerEntry EntryOf(const ServerEndpoint& server) {
    return {protocol::Region::Eu, server.address, server.fingerprint};
}

// The port is enough to order by, since the servers of these tests run on one machine and listen
// on different ports.
void SortByPort(std::vector<ServerEntry>& servers) {
    std::ranges::sort(servers, {}, [](const ServerEntry& entry) { return entry.address.port; });
}

// Asks until the answer is the one expected, in any order, for a server's first beat comes a moment after it starts.
// Each question has a connection of its own, as in AwaitServersListed.
void ListServersUntil(Network& network, const ServerEndpoint& server, std::vector<ServerEntry> expected) {
    SortByPort(expected);
    PollUntil(network, [&] {
        ServerConnection connection(network);
        connection.Connect(server);
        std::vector<ServerEntry> servers = Ask(network, connection, protocol::ListServers{}).reply.value();
        SortByPort(servers);
        return servers == expected;
    });
}

// Two servers on one PostgreSQL database, each with a player.
class SharedDatabase : public testing::Test {
protected:
    // Players are made here and not as initializers, so that a skipped test connects none.
    void SetUp() override {
        if (database.Unavailable()) GTEST_SKIP() << kNoPostgres;
        ann.emplace(network, first->Endpoint());
        bob.emplace(network, second->Endpoint());
    }

    // The order of these members matters: the servers take their options from database and the
    // players use network. Destruction runs in reverse, so players go before the servers they are
    // connected to. The optionals let a test end a server or a player early with reset.
    TestDatabase database{Engine::Postgres};
    std::optional<TestServer> first{std::in_place, database.Options()};
    std::optional<TestServer> second{std::in_place, database.Options()};
    Network network;
    std::optional<TestPlayer> ann;
    std::optional<TestPlayer> bob;
};

TEST_F(SharedDatabase, ServersListEachOtherAndOneThatStopsDropsOut) {
    ListServersUntil(network, second->Endpoint(), {EntryOf(first->Endpoint()), EntryOf(second->Endpoint())});
    second.reset();
    ListServersUntil(network, first->Endpoint(), {EntryOf(first->Endpoint())});

    // A public address with port 0 replaces the host alone. The expected entry therefore has the
    // given host name but the port and fingerprint of the real endpoint.
    TestServer elsewhere(database.Options({.publicAddress = {"game.example.org", 0}}));
    ServerEntry entry = EntryOf(elsewhere.Endpoint());
    entry.address.host = "game.example.org";
    ListServersUntil(network, first->Endpoint(), {EntryOf(first->Endpoint()), entry});
}

TEST_F(SharedDatabase, NoticesReachPlayersAtTheOtherServerBothWays) {
    // Kept as a copy because bob is destroyed below while his id is still needed.
    const protocol::UserId bobId = bob->Id();
    ASSERT_EQ(ann->Send({kMakeFriendRequest, {bobId}}), 0);
    ASSERT_EQ(ann->Notify(*bob, kFriendRequest), 0);
    EXPECT_EQ(bob->Receive(kFriendRequest), Values{ann->Id()});
    ASSERT_EQ(bob->Send({kAcceptFriendRequest, {ann->Id()}}), 0);
    // Bob sends no notice himself here, so accepting the request is what brings this one to ann at
    // the other server.
    ann->Receive(kRefreshFriendList);

    const Credentials credentials = bob->credentials;
    bob.reset();
    EXPECT_EQ(ann->Receive(kFriendOffline), Values{bobId});
    // A new connection with the old credentials is the same account, which is why the notices that
    // follow carry bobId again.
    TestPlayer again(network, second->Endpoint(), {}, credentials);
    ASSERT_EQ(again.LogIn(), 0);
    ASSERT_EQ(again.Join(), 0);
    EXPECT_EQ(ann->Receive(kFriendOnline), (Values{bobId, ann->Load(bobId).serviceRoomId}));
    EXPECT_EQ(ann->Notify(again, kRequestJoinTeam), 0);
    EXPECT_EQ(again.Receive(kRequestJoinTeam).at(0), protocol::ServiceValue(ann->Id()));
}

// Bob's account plays at both servers, as a game does that has moved on before the first server has missed its old
// connection.
TEST_F(SharedDatabase, APlayerAtBothServersHearsEachNoticeAtEachOnceAndGoesOfflineWithTheLastOfThem) {
    ann->Befriend(*bob);
    std::optional<TestPlayer> bobAtFirst(std::in_place, network, first->Endpoint(), Path(), bob->credentials);
    ASSERT_EQ(bobAtFirst->LogIn(), 0);
    ASSERT_EQ(bobAtFirst->Join(), 0);
    const auto connection = database.Open({});
    const auto countServersOfBob = [&] {
        return connection->QueryNumber("SELECT COUNT(*) FROM presence WHERE user_id = $1", {bob->Id()}).value();
    };
    // Presence has a row for each server the account plays at. Without this wait the notices could
    // go out before the first server's row exists, and bobAtFirst would miss them.
    PollUntil(network, [&] { return countServersOfBob() == 2; });

    // The second notice tells that any copy of the first would have come.
    ASSERT_EQ(ann->Notify(*bob, kRequestJoinTeam), 0);
    ASSERT_EQ(ann->Notify(*bob, kRoomInvite), 0);
    for (TestPlayer* game : {&*bob, &*bobAtFirst}) {
        game->Receive(kRoomInvite);
        EXPECT_EQ(std::ranges::count(game->inbox, kRequestJoinTeam, &protocol::ServiceMessage::type), 1);
    }
    EXPECT_EQ(ann->Load(bob->Id()).online, true);

    // One of two rows goes, so the account must stay online and reachable through the other
    // server.
    bobAtFirst.reset();
    PollUntil(network, [&] { return countServersOfBob() == 1; });
    EXPECT_EQ(ann->Load(bob->Id()).online, true);
    ASSERT_EQ(ann->Notify(*bob, kRoomInvite), 0);
    bob->Receive(kRoomInvite);

    const protocol::UserId bobId = bob->Id();
    bob.reset();
    EXPECT_EQ(ann->Receive(kFriendOffline), Values{bobId});
    // Ann has by now received the offline notice, so an online notice caused by the second login
    // would already be in her inbox. There is none because the account was online throughout.
    EXPECT_EQ(std::ranges::count(ann->inbox, kFriendOnline, &protocol::ServiceMessage::type), 0);
}

// The killed server has to be a process of its own, since SIGKILL would otherwise end the test
// too. It cannot announce its end, so the survivor has to conclude from missing beats that cat is
// offline, tell ann, and drop the entry from the list.
TEST(KilledSharingServer, ItsPlayersGoOfflineAtTheOtherServerWhoseFriendsHearOfItAndItDropsOutOfTheList) {
    const TestDatabase database(Engine::Postgres);
    if (database.Unavailable()) GTEST_SKIP() << kNoPostgres;
    const TemporaryFolder data;
    ServerProgram killed(data.Root(), {"127.0.0.1", 0}, database.Url());
    const TestServer survivor(database.Options());
    Network network;
    TestPlayer ann(network, survivor.Endpoint());
    TestPlayer cat(network, killed.Endpoint());
    ann.Befriend(cat);
    // Both servers must be listed before the kill, or the later list of one would prove nothing.
    ListServersUntil(network, survivor.Endpoint(), {EntryOf(survivor.Endpoint()), EntryOf(killed.Endpoint())});

    killed.StopWith(SIGKILL);
    // Within the lifetime of presence and one heartbeat, some 23 seconds.
    EXPECT_EQ(ann.Receive(kFriendOffline), Values{cat.Id()});
    EXPECT_FALSE(ann.Load(cat.Id()).online);
    ListServersUntil(network, survivor.Endpoint(), {EntryOf(survivor.Endpoint())});
}

TEST(SharingServerClock, IsWarnedOfWhileItDiffersFromTheDatabasesByOverASecond) {
    const TestDatabase database(Engine::Postgres);
    if (database.Unavailable()) GTEST_SKIP() << kNoPostgres;
    const LogCapture log;
    TestServer server(database.Options());
    Network network;
    // Moves this server's clock alone, so the gap to the database's clock is 30 seconds, far over
    // the one second allowed. The expected text has one decimal, so the two clocks must otherwise
    // agree closely.
    server.Time().Skip(30);
    PollUntil(network, [&] { return log.Contains("clock is 30.0 s ahead of the database's"); });
    // Undoes the skip exactly, 30 - 30 = 0, which brings the gap back under a second and the
    // second message into the log.
    server.Time().Skip(-30);
    PollUntil(network, [&] { return log.Contains("clock agrees with the database's again"); });
}

}  // namespace
}  // namespace korvalen
