/*
 * Counts a listener's wake callbacks against a real PostgreSQL server, one cause at a time, and
 * waits for the exact total after each, so a count that overshoots makes the wait throw.
 */
#include "server/storage/postgres_listener.h"

#include <atomic>

#include <gtest/gtest.h>

#include "server/test_database.h"
#include "server/waiting.h"

namespace korvalen {
namespace {

TEST(PostgresListener, WakesOnConnectingAndOnEachCommittedNoticeAndComesBackAfterTheServerRestarts) {
    // Made first, because its constructor throws once a TestDatabase in this process holds the
    // shared lock.
    PostgresOutages outages;
    const TestDatabase database(Engine::Postgres);
    if (outages.Unavailable()) GTEST_SKIP() << kNoPostgresOutages;
    Network network;
    std::atomic<int> wakes = 0;
    const auto awaitWake = [&](int count) { PollUntil(network, [&] { return wakes == count; }); };
    const auto notify = [&] {
        const auto connection = database.Open({});
        connection->Transact(server::Database::Access::Write, [&] { connection->Notify("news"); });
    };

    // Far longer than the test, so that each wake has a cause.
    auto listener = std::make_unique<server::PostgresListener>(database.Url(), "news", 1e6, [&] { ++wakes; });
    awaitWake(1);
    notify();
    awaitWake(2);

    outages.Stop();
    outages.Start();
    awaitWake(3);
    notify();
    awaitWake(4);

    outages.Stop();
    // The listener ends while the server is down; the database's destructor then starts the server
    // again before it drops the database.
    listener.reset();
    EXPECT_EQ(wakes, 4);
}

}  // namespace
}  // namespace korvalen
