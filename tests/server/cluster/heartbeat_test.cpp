/*
 * Checks that a server's heartbeat does not depend on its storage queue. One storage task is held
 * on a promise while Heartbeat runs on a database connection of its own, and a third connection
 * watches the servers row until the beats have been steady for a whole presence lifetime. Only
 * then is the task let go.
 */
#include "server/cluster/heartbeat.h"

#include <future>

#include <gtest/gtest.h>

#include "server/social/presence_table.h"
#include "server/storage/schema.h"
#include "server/test_database.h"
#include "server/waiting.h"

namespace korvalen::server {
namespace {

TEST(Heartbeat, ComesOnTimeWhileTheServersOtherWorkWaitsLongerThanAPresenceLifetime) {
    const TestDatabase database(Engine::Postgres);
    if (database.Unavailable()) GTEST_SKIP() << kNoPostgres;
    const std::unique_ptr<Database> connection = database.Open({});
    UpgradeSchema(*connection);
    Network network;
    Router router;
    Sessions sessions(router);
    const SystemClock clock;
    const Limits limits;
    Storage storage(*connection, sessions, clock, network.Loop(), limits, "here");

    // Whatever else the server asks of the database waits behind this to the end.
    std::promise<void> release;
    bool isReleased = false;
    // Either handler sets the flag, so the last wait ends whether the read succeeds or fails.
    storage.Submit(
        Worker::kNoPeer, Storage::Access::Read,
        [released = release.get_future().share()](Transaction&) { released.wait(); }, [&] { isReleased = true; },
        [&](const protocol::Failure&) { isReleased = true; });
    const Heartbeat heartbeat(network.Loop(), database.Open({}), sessions, clock, limits, {"here", {}});

    // A beat that came late would have started the steady beats again.
    const std::unique_ptr<Database> observer = database.Open({});
    // Before the first beat there may be no row, which counts as 0 seconds and keeps the poll
    // going.
    const auto steadySeconds = [&] {
        const std::optional<int64_t> ticks =
            observer->QueryNumber("SELECT heartbeat - steady_since FROM servers WHERE server_id = 'here'");
        return DateTime{ticks.value_or(0)}.SecondsSince(DateTime{0});
    };
    PollUntil(network, [&] { return steadySeconds() >= kPresenceLifetimeSeconds; });
    // Shows that storage was blocked for the whole wait.
    EXPECT_FALSE(isReleased);
    release.set_value();
    PollUntil(network, [&] { return isReleased; });
}

}  // namespace
}  // namespace korvalen::server
