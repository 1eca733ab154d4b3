#include "platform/net/match_socket.h"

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
    socket->Listen(first.id, [&](ByteView datagram) { firstArrived.emplace_back(datagram.begin(), datagram.end()); });
    socket->Listen(second.id, [&](ByteView datagram) { secondArrived.emplace_back(datagram.begin(), datagram.end()); });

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

TEST(MatchSocket, AGamesLinksHaveASocketEach) {
    Network network;
    EXPECT_NE(network.MatchSocketFor(false), network.MatchSocketFor(false));
}

}  // namespace
}  // namespace korvalen
