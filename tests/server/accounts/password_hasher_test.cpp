/*
 * Holds the first job of a PasswordHasher on a future, so that the rest must queue, and then
 * records the order in which they finish. Twenty jobs come from two households, nineteen of them
 * from one. The test relies on refusals being reported before the held job is let go.
 */
#include "server/accounts/password_hasher.h"

#include <future>

#include <gmock/gmock.h>

#include "server/waiting.h"

namespace korvalen::server {
namespace {

// The port differs between calls for one host, which shows that a household is told by its address
// alone.
protocol::Address AddressOf(uint8_t host, uint16_t port) {
    return {.ip = {10, 0, 0, host}, .port = port};
}

TEST(PasswordHasher, TakesTheHouseholdsInTurnAndKeepsFewWaitingForAny) {
    const Limits limits;
    Network network;
    PasswordHasher hasher(network.Loop(), limits);
    std::promise<void> resume;
    const std::shared_future<void> resumed = resume.get_future();

    std::vector<std::string> heard;
    const auto hash = [&](const protocol::Address& address, const std::string& name) {
        hasher.Run(
            address,
            [resumed] {
                // Blocks until the promise is kept; after that, later jobs pass straight through.
                // A shared future lets all of them wait on the same promise.
                resumed.wait();
                return 0;
            },
            [&heard, name](int) { heard.push_back(name); },
            [&heard, name](const protocol::Failure&) { heard.push_back(name + " refused"); });
    };
    // The first is hashed at once; of the others, one household has sixteen wait.
    for (int count = 0; count < 10; ++count) hash(AddressOf(1, 1), "flood");
    for (int count = 0; count < 9; ++count) hash(AddressOf(1, 2), "flood");
    hash(AddressOf(2, 1), "neighbour");
    // Of nineteen, one is running and sixteen wait, which leaves two.
    EXPECT_EQ(std::ranges::count(heard, "flood refused"), 2);

    resume.set_value();
    PollUntil(network, [&] { return heard.size() == 20; });
    // The two refusals come first in the list. The job that was held follows, then the neighbour,
    // who joined last but waits behind only one turn of the flood.
    EXPECT_THAT(std::vector(heard.begin() + 2, heard.begin() + 5), testing::ElementsAre("flood", "neighbour", "flood"));
}

}  // namespace
}  // namespace korvalen::server
