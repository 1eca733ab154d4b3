/*
 * Checks how Worker shares its queue among peers, bounds the server's own jobs and logs a failing
 * database. The first two tests hold their jobs on a shared future so that the queue fills, then
 * release them all at once. Completions are counted while the network is polled.
 */
#include "server/host/worker.h"

#include <future>

#include <gtest/gtest.h>

#include "server/waiting.h"
#include "support/log_capture.h"

namespace korvalen::server {
namespace {

TEST(Worker, TakesALongBurstWhenCalmAndLetsNoHouseholdCrowdOthersOut) {
    const Limits limits;
    Network network;
    Worker worker(network.Loop(), limits);
    std::promise<void> resume;
    const std::shared_future<void> resumed = resume.get_future();

    int waiting = 0;
    const auto countAccepted = [&](PeerId owner, int jobs) {
        // The jobs are counted beforehand because a refusal lowers the count again: of 600 jobs
        // with 100 refused, 500 remain. This relies on refusals being reported during Submit and
        // completions only during polling.
        const int before = waiting;
        waiting += jobs;
        for (int job = 0; job < jobs; ++job) {
            worker.Submit(owner, [resumed] { resumed.wait(); }, [&] { --waiting; }, [&](const auto&) { --waiting; });
        }
        return waiting - before;
    };
    constexpr PeerId kPopular = 1000;
    constexpr PeerId kBystander = 1001;

    EXPECT_EQ(countAccepted(kPopular, 200), 200);
    // As many peers as one address may connect each submit 600 jobs. How many get in does not
    // matter, only that the bystander's 20 still do.
    for (int flooder = 1; flooder <= limits.connectionsPerAddress; ++flooder) countAccepted(flooder, 600);
    EXPECT_EQ(countAccepted(kBystander, 20), 20);

    resume.set_value();
    PollUntil(network, [&] { return waiting == 0; });
    // The full burst is accepted again, so finished jobs have given back their room.
    EXPECT_EQ(countAccepted(kPopular, 200), 200);
    PollUntil(network, [&] { return waiting == 0; });
}

// The server's own jobs follow what its players do, such as entering and leaving rooms, and must not crowd them out.
TEST(Worker, TheServersOwnJobsTakeNoClientsRoomAndAreBoundedThemselves) {
    const Limits limits{.waitingJobs = 100, .waitingJobsWhenCrowded = 50};
    Network network;
    Worker worker(network.Loop(), limits);
    std::promise<void> resume;
    const std::shared_future<void> resumed = resume.get_future();

    int waiting = 0;
    int refused = 0;
    const auto submit = [&](PeerId owner) {
        ++waiting;
        worker.Submit(
            owner, [resumed] { resumed.wait(); }, [&] { --waiting; },
            [&](const auto&) {
                --waiting;
                ++refused;
            });
    };
    // Of the 150 jobs, 100 fill the limit and 50 are refused. The peer's 20 below still get in, so
    // the two are counted apart.
    for (int job = 0; job < 150; ++job) submit(Worker::kNoPeer);
    EXPECT_EQ(refused, 50);
    for (int job = 0; job < 20; ++job) submit(1);
    EXPECT_EQ(refused, 50);

    resume.set_value();
    PollUntil(network, [&] { return waiting == 0; });
}

TEST(Worker, LogsAFailingDatabaseOnceUntilItWorksAgain) {
    const Limits limits;
    Network network;
    Worker worker(network.Loop(), limits);
    const LogCapture logged;
    int completed = 0;
    const auto submit = [&](bool fails) {
        const auto job = [fails] {
            if (fails) throw std::runtime_error("korvalen.sqlite: database disk image is malformed");
        };
        worker.Submit(1, job, [&] { ++completed; }, [&](const auto&) { ++completed; });
    };
    // The first failure is logged and the next two are not. The success logs the recovery, and the
    // failure after it is logged anew: two errors and one recovery.
    for (const bool fails : {true, true, true, false, true, true}) submit(fails);
    PollUntil(network, [&] { return completed == 6; });

    const std::string text = logged.Text();
    const auto count = [&](std::string_view part) {
        size_t found = 0;
        for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++found;
        return found;
    };
    EXPECT_EQ(count("database disk image is malformed"), 2U);
    EXPECT_EQ(count("works again"), 1U);
}

}  // namespace
}  // namespace korvalen::server
