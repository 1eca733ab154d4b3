/*
 * Waits by running the network loop on the calling thread, so handlers fire inside the wait.
 */
#include "server/waiting.h"

#include "base/clock.h"
#include "protocol/server_list.h"

namespace korvalen {

namespace {

constexpr double kPatienceSeconds = 90;
constexpr double kLongestWaitSeconds = 0.005;

}  // namespace

void PollUntil(Network& network, const std::function<bool()>& condition) {
    const SystemClock clock;
    const double deadline = clock.Seconds() + kPatienceSeconds;
    // The condition is tested before the deadline, so one that came true in the last poll still
    // counts.
    while (!condition()) {
        if (clock.Seconds() > deadline) throw std::runtime_error("What the test waits for does not happen");
        // Short, so that a condition which no network event changes is soon tested again.
        network.Loop().WaitAndPoll(kLongestWaitSeconds);
    }
}

void AwaitServersListed(Network& network, const ServerEndpoint& server, size_t count) {
    PollUntil(network, [&] {
        ServerConnection connection(network);
        connection.Connect(server);
        const auto listed = Ask(network, connection, protocol::ListServers{}).reply;
        return listed && listed->size() == count;
    });
}

}  // namespace korvalen
