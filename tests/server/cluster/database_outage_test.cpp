#include <algorithm>

#include <gtest/gtest.h>

#include "protocol/server_list.h"
#include "server/social/presence_table.h"
#include "server/test_database.h"
#include "server/test_player.h"
#include "server/test_server.h"

namespace korvalen {
namespace {

using namespace protocol::service;
using protocol::Failure;

size_t CountServersUp(Network& network, const ServerEndpoint& server) {
    ServerConnection connection(network);
    connection.Connect(server);
    return Ask(network, connection, protocol::ListServers{}).reply.value().size();
}

TEST(DatabaseOutage, MeanwhileLoginsAndLoadsAreUnavailableAndAfterwardsChangesArriveOncePresenceHoldsAndMailFlows) {
    PostgresOutages outages;
    const TestDatabase database(Engine::Postgres);
    if (outages.Unavailable()) GTEST_SKIP() << kNoPostgresOutages;
    TestServer first(database.Options());
    TestServer second(database.Options());
    Network network;
    TestPlayer ann(network, first.Endpoint());
    TestPlayer bob(network, second.Endpoint());
    ann.Befriend(bob);

    // Some of these are on their way when the database stops, and some of those may be stored unanswered.
    int sent = 0;
    const auto sendChanges = [&](int count) {
        for (int change = 0; change < count; ++change, ++sent) ann.client.SendDurably({kTotalPoint, {1}});
    };
    sendChanges(40);
    AwaitServersListed(network, first.Endpoint(), 2);
    outages.Stop();
    // Games time the answer to find their nearest server, so it never waits on the database.
    EXPECT_EQ(CountServersUp(network, first.Endpoint()), 2u);
    sendChanges(10);
    TestPlayer returning(network, first.Endpoint(), {}, bob.credentials);
    EXPECT_EQ(returning.LogIn(), Failure::kUnavailable);
    const auto load = [&](auto... handlers) { ann.client.LoadPlayerObject(bob.Id(), handlers...); };
    EXPECT_EQ(Await<protocol::PlayerObject>(network, load).failure.code, Failure::kUnavailable);

    // As if it had lasted long enough for each server's heartbeat to look old to the other.
    for (TestServer* server : {&first, &second}) server->Time().Skip(server::kPresenceLifetimeSeconds + 5);

    outages.Start();
    PollUntil(network, [&] { return Await<protocol::PlayerObject>(network, load).reply.has_value(); });
    EXPECT_TRUE(ann.Load(bob.Id()).online);
    EXPECT_TRUE(bob.Load(ann.Id()).online);
    ASSERT_EQ(ann.Notify(bob, kRequestJoinTeam), 0);
    bob.Receive(kRequestJoinTeam);
    PollUntil(network, [&] { return !ann.client.HasUnacknowledgedChanges(); });
    EXPECT_EQ(ann.LoadOwn().totalPoint, sent);
    EXPECT_EQ(returning.LogIn(), 0);
    for (const TestPlayer* player : {&ann, &bob}) {
        EXPECT_EQ(std::ranges::count(player->inbox, kFriendOffline, &protocol::ServiceMessage::type), 0);
    }
}

}  // namespace
}  // namespace korvalen
