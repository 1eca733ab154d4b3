/*
 * Sends real datagrams over loopback between sockets that share one event loop and one thread, so
 * nothing arrives except while PollUntil runs the loop. The first test has a batching server echo
 * every datagram and compares what it took in with what was sent. The second binds three sockets
 * to one address and checks that the first byte of a datagram picks the one that receives it.
 */
#include "protocol/transport/datagram_socket.h"

#include <map>

#include <gtest/gtest.h>

#include "base/clock.h"
#include "protocol/transport/event_loop.h"

namespace korvalen::protocol {
namespace {

constexpr double kPatienceSeconds = 10;

// Polls until the condition holds, or fails the test.
template <class Condition>
void PollUntil(EventLoop& loop, Condition condition) {
    // The system's clock, as the datagrams pass through real sockets and take real time.
    const SystemClock clock;
    const double giveUpAt = clock.Seconds() + kPatienceSeconds;
    while (!condition()) {
        // A fatal assertion only leaves the function it stands in. The calling test is marked as
        // failed but carries on, so it must not rely on the condition afterwards.
        ASSERT_LT(clock.Seconds(), giveUpAt);
        loop.WaitAndPoll(0.01);
    }
}

const Address kLoopback{.ip = {127, 0, 0, 1}};

TEST(DatagramSocket, ABatchingSocketSendsAndTakesInMoreThanABatchAndDropsWhatIsTooLarge) {
    EventLoop loop;
    DatagramSocket server(loop, kLoopback, {.batches = true});
    DatagramSocket client(loop, kLoopback);
    std::vector<Bytes> arrived;
    server.StartReceiving([&](const Address& sender, ByteView datagram) {
        arrived.emplace_back(datagram.begin(), datagram.end());
        // Each is answered from within the callback, and leaves once the callback is done.
        server.Send(sender, datagram);
    });
    // Counts the echoes only; their contents are not compared at the client.
    int answers = 0;
    client.StartReceiving([&](const Address&, ByteView) { ++answers; });

    constexpr int kCount = 200;
    // Goes first, so that if it were sent after all it would be the first to arrive and shift all
    // that follows.
    client.Send(server.LocalAddress(), Bytes(DatagramSocket::kLargestDatagram + 1, 7));
    for (int index = 0; index < kCount; ++index) {
        // Size and filling both tell the index: number 4 is five bytes of 4. The highest index,
        // 199, still fits a byte.
        client.Send(server.LocalAddress(), Bytes(1 + index, static_cast<uint8_t>(index)));
    }
    PollUntil(loop, [&] { return answers == kCount; });
    // Fatal, since the loop below indexes up to kCount and would read past the end of a shorter
    // vector.
    ASSERT_EQ(arrived.size(), static_cast<size_t>(kCount));
    for (int index = 0; index < kCount; ++index) EXPECT_EQ(arrived[index], Bytes(1 + index, index)) << index;
}

TEST(DatagramSocket, SocketsThatShareAnAddressAreSteeredToByTheFirstByte) {
    EventLoop loop;
    constexpr int kShares = 3;
    std::vector<std::unique_ptr<DatagramSocket>> shares;
    std::map<int, std::vector<uint8_t>> firstBytes;
    shares.push_back(std::make_unique<DatagramSocket>(loop, kLoopback, DatagramUsage{.sharesAddress = true}));
    for (int index = 1; index < kShares; ++index) {
        // The first socket has to exist before the others, which bind to the address that it
        // reports.
        shares.push_back(std::make_unique<DatagramSocket>(loop, shares.front()->LocalAddress(),
                                                          DatagramUsage{.sharesAddress = true}));
    }
    // Set once, through one of the sockets, after all have joined the address and before anything
    // is sent to it.
    shares.front()->SteerByFirstByte(kShares);
    for (int index = 0; index < kShares; ++index) {
        shares[index]->StartReceiving(
            [&, index](const Address&, ByteView datagram) { firstBytes[index].push_back(datagram.front()); });
    }

    // From senders of many ports, which the system would otherwise spread by their address.
    constexpr int kCount = 60;
    std::vector<std::unique_ptr<DatagramSocket>> senders;
    for (int index = 0; index < kCount; ++index) {
        senders.push_back(std::make_unique<DatagramSocket>(loop, kLoopback));
        // The first bytes run from 0 to 59, so each of the three shares is due twenty; a datagram
        // that starts with 7 belongs to share 1, as 7 % 3 = 1.
        senders.back()->Send(shares.front()->LocalAddress(), Bytes{static_cast<uint8_t>(index), 1, 2, 3});
    }
    const auto received = [&] {
        size_t count = 0;
        for (const auto& [share, bytes] : firstBytes) count += bytes.size();
        return count;
    };
    PollUntil(loop, [&] { return received() == kCount; });
    // The total has been reached by now, so a datagram that went astray shows up here under the
    // wrong share.
    for (const auto& [share, bytes] : firstBytes) {
        for (const uint8_t first : bytes) EXPECT_EQ(first % kShares, share) << int(first);
    }
}

}  // namespace
}  // namespace korvalen::protocol
