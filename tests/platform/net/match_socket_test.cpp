#include "platform/net/match_socket.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "base/clock.h"
#include "platform/net/network.h"
#include "protocol/rooms/datagram_seal.h"

namespace korvalen {
namespace {

using namespace protocol;

const Address kLoopback{.ip = {127, 0, 0, 1}};

// Polls until the condition holds, or fails the test.
template <class Condition>
void PollUntil(EventLoop& loop, Condition condition) {
    const SystemClock clock;
    const double giveUpAt = clock.Seconds() + 10;
    while (!condition()) {
        ASSERT_LT(clock.Seconds(), giveUpAt);
        loop.WaitAndPoll(0.01);
    }
}

TEST(MatchSocket, ASharedSocketHandsEachDatagramToTheLinkOfItsChannelOnly) {
    Network network({.sharesMatchSocket = true});
    const std::shared_ptr<MatchSocket> socket = network.MatchSocketFor(false);
    ASSERT_EQ(network.MatchSocketFor(false), socket);

    // The server's end of two channels, sending from one socket of its own.
    DatagramSocket server(network.Loop(), kLoopback);
    DatagramChannel first = DatagramChannel::Random();
    DatagramChannel second = DatagramChannel::Random();
    second.id = first.id + 1;
    DatagramSeal firstSeal(first, DatagramSeal::End::Server);
    DatagramSeal secondSeal(second, DatagramSeal::End::Server);

    std::vector<Bytes> firstArrived;
    std::vector<Bytes> secondArrived;
    const auto keep = [](std::vector<Bytes>& arrived) {
        return [&arrived](ByteView datagram, double) { arrived.emplace_back(datagram.begin(), datagram.end()); };
    };
    socket->Listen(first.id, keep(firstArrived));
    socket->Listen(second.id, keep(secondArrived));

    // The socket's own address: it sends to the server, which learns it as a relay does.
    Address client;
    server.StartReceiving([&](const Address& sender, ByteView) { client = sender; });
    socket->Send(server.LocalAddress(), Bytes(DatagramSeal::kOverhead, 0));
    PollUntil(network.Loop(), [&] { return client.port != 0; });

    server.Send(client, firstSeal.Seal(Bytes{1}));
    server.Send(client, secondSeal.Seal(Bytes{2}));
    server.Send(client, Bytes{9, 9, 9});  // Too short to name a channel.
    PollUntil(network.Loop(), [&] { return !firstArrived.empty() && !secondArrived.empty(); });

    DatagramSeal firstOpener(first, DatagramSeal::End::Client);
    DatagramSeal secondOpener(second, DatagramSeal::End::Client);
    ASSERT_EQ(firstArrived.size(), 1U);
    ASSERT_EQ(secondArrived.size(), 1U);
    const std::optional<ByteView> opened = firstOpener.Open(firstArrived[0]);
    ASSERT_TRUE(opened);
    EXPECT_EQ(Bytes(opened->begin(), opened->end()), Bytes{1});

    // A forgotten channel hears nothing more; the other still does.
    socket->Forget(first.id);
    server.Send(client, firstSeal.Seal(Bytes{3}));
    server.Send(client, secondSeal.Seal(Bytes{4}));
    PollUntil(network.Loop(), [&] { return secondArrived.size() == 2; });
    EXPECT_EQ(firstArrived.size(), 1U);
    EXPECT_TRUE(secondOpener.Open(secondArrived[0]));
    EXPECT_TRUE(secondOpener.Open(secondArrived[1]));
}

// A program that plays many matches may be slow to take in what came, which must not count as lateness.
TEST(MatchSocket, ASharedSocketTellsWhenADatagramReachedTheMachineNotWhenItWasTakenIn) {
    Network network({.sharesMatchSocket = true});
    const std::shared_ptr<MatchSocket> socket = network.MatchSocketFor(false);
    const DatagramChannel channel = DatagramChannel::Random();
    std::optional<double> arrival;
    socket->Listen(channel.id, [&](ByteView, double at) { arrival = at; });

    DatagramSocket server(network.Loop(), kLoopback);
    Address client;
    server.StartReceiving([&](const Address& sender, ByteView) { client = sender; });
    socket->Send(server.LocalAddress(), Bytes(DatagramSeal::kOverhead, 0));
    PollUntil(network.Loop(), [&] { return client.port != 0; });

    // The system may begin to stamp a while after it was asked to, and until then stamps as the program takes in.
    DatagramSeal seal(channel, DatagramSeal::End::Server);
    const SystemClock clock;
    const double giveUpAt = clock.Seconds() + 10;
    double sentAt = 0;
    for (double delay = 0; delay < 0.05 && clock.Seconds() < giveUpAt;) {
        arrival.reset();
        sentAt = clock.Seconds();
        server.Send(client, seal.Seal(Bytes{1}));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // Busy with other things.
        PollUntil(network.Loop(), [&] { return arrival.has_value(); });
        delay = clock.Seconds() - *arrival;
    }
    const double takenInBy = clock.Seconds();
    EXPECT_GE(*arrival, sentAt - 0.001);
    EXPECT_LT(*arrival, sentAt + 0.05);
    EXPECT_LE(*arrival, takenInBy);
}

TEST(MatchSocket, AGamesLinksHaveASocketEach) {
    Network network;
    EXPECT_NE(network.MatchSocketFor(false), network.MatchSocketFor(false));
}

}  // namespace
}  // namespace korvalen
