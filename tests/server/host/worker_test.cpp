#include "server/host/worker.h"

#include <future>

#include <gtest/gtest.h>

#include "server/waiting.h"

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
    for (int flooder = 1; flooder <= limits.connectionsPerAddress; ++flooder) countAccepted(flooder, 600);
    EXPECT_EQ(countAccepted(kBystander, 20), 20);

    resume.set_value();
    PollUntil(network, [&] { return waiting == 0; });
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
    for (int job = 0; job < 150; ++job) submit(Worker::kNoPeer);
    EXPECT_EQ(refused, 50);
    for (int job = 0; job < 20; ++job) submit(1);
    EXPECT_EQ(refused, 50);

    resume.set_value();
    PollUntil(network, [&] { return waiting == 0; });
}

}  // namespace
}  // namespace korvalen::server
