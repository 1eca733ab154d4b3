/*
 * Connects clients that break the protocol or overstep a limit, and checks that the server closes
 * their connections while a well-behaved player goes on undisturbed. RawClient gets through TLS
 * and then sends whatever bytes a test gives it. The tests poll a Network until the client sees
 * its connection close, the log gives the reason, or both. The address limiter is tested directly,
 * with the time passed in as a number.
 */
#include <gtest/gtest.h>

#include "protocol/remote_config_messages.h"
#include "server/host/address_limiter.h"
#include "server/test_player.h"
#include "server/test_server.h"
#include "support/log_capture.h"

namespace korvalen {
namespace {

using namespace protocol;

// Sends any bytes, inside TLS.
struct RawClient {
    RawClient(Network& network, const ServerEndpoint& server, StreamLimits limits = {})
        : stream(network.Loop(), server.address, network.TrustFor(server), limits,
                 {.onFrame = [](const Frame&) {}, .onClosed = [this](const Disconnection&) { isClosed = true; }}) {
        // A connection that is turned away closes without ever opening, so a wait for opening
        // alone would not end.
        PollUntil(network, [this] { return stream.IsOpen() || isClosed; });
    }

    // Stands before the stream, whose closing callback writes it: members are initialised in this
    // order, so a close during the stream's construction is not overwritten. That callback holds
    // this object's address, so a client must not be moved.
    bool isClosed = false;
    Stream stream;
};

Bytes Repeated(const Bytes& frame, int times) {
    Bytes frames;
    for (int count = 0; count < times; ++count) frames.insert(frames.end(), frame.begin(), frame.end());
    return frames;
}

// Rather than after the heartbeats' time-out, which here is long.
TEST(BadClients, AHandshakeThatTheServerHasNoRoomForEndsAtOnce) {
    const StreamLimits patient{.heartbeatSeconds = 600};
    TestServer host({.limits = {.waitingJobs = 0, .stream = patient}});
    Network network;
    const RawClient client(network, host.Endpoint(), patient);
    EXPECT_TRUE(client.isClosed);
}

TEST(BadClients, AreDroppedAndNobodyElseNotices) {
    const LogCapture log;
    TestServer host({.limits = {.messagesPerConnection = {1, 100}}});
    Network network;
    TestPlayer bystander(network, host.Endpoint());

    // Each case pairs the bytes to send with the reason the log must give. The last sends 100
    // frames of 60,000 bytes, about 6 MB but no more messages than the allowance's 100, so that
    // the volume is what ends it.
    const std::pair<Bytes, const char*> cases[] = {
        {{255, 255, 255, 255}, "it is too large"},
        {{0, 0, 0, 0}, "it ends too soon"},
        {PackAs(0x7777, Done{}, 1), "its type is unknown"},
        {PackAs(LoadLeaderboard::kType, 5, 1), "bytes are left over"},
        {Pack(LogIn{std::string(1000, 'x')}, 1), "a field is too long"},
        {Repeated(Pack(LoadLeaderboard{}, 1), 1000), "too many messages"},
        {Repeated(PackAs(TypeOf(Topic::Common, 0), Bytes(60'000), 0), 100), "sends too much"},
    };
    for (const auto& testCase : cases) {
        RawClient client(network, host.Endpoint());
        client.stream.Send(testCase.first);
        // The log gathers the reasons of all the cases, so each case needs a text that no earlier
        // one has logged.
        PollUntil(network, [&] { return client.isClosed && log.Contains(testCase.second); });
    }

    bool ended = false;
    TcpSocket notTls(network.Loop());
    notTls.Connect(host.Endpoint().address, {[&] { notTls.Send(AsBytes("GET / HTTP/1.1\r\n\r\n")); }, [](ByteView) {},
                                             [&](const std::string&) { ended = true; }});
    PollUntil(network, [&] { return ended; });

    EXPECT_TRUE(bystander.LoadOwn().online);
}

TEST(BadClients, OneThatStopsReadingIsDropped) {
    const LogCapture log;
    TestServer host;
    WriteFileAtomically(host.DataFolder() / "remote_config.json", R"({"a": ")" + std::string(200'000, 'x') + R"("})");
    Network neverPolledAgain;
    RawClient client(neverPolledAgain, host.Endpoint());
    // Asks for 150 answers of over 200,000 bytes each, some 30 MB, which pile up at the server
    // because the client's network is not polled again.
    client.stream.Send(Repeated(Pack(FetchRemoteConfig{}, 1), 150));

    // Polling this network passes the time without reading the client's answers.
    Network idle;
    PollUntil(idle, [&] { return log.Contains("It has stopped reading"); });
}

TEST(BadClients, OneThatFallsSilentIsDropped) {
    const LogCapture log;
    TestServer host({.limits = {.stream = {.heartbeatSeconds = 0.05}}});
    Network network;
    const RawClient client(network, host.Endpoint(), {.heartbeatSeconds = 600});
    PollUntil(network, [&] { return client.isClosed; });
}

TEST(BadClients, ConnectionsBeyondTheLimitAreTurnedAwayUntilOneLeaves) {
    TestServer host({.limits = {.connections = 1}});
    Network network;
    auto first = std::make_unique<RawClient>(network, host.Endpoint());
    EXPECT_TRUE(RawClient(network, host.Endpoint()).isClosed);
    EXPECT_FALSE(first->isClosed);

    first.reset();
    // The server may take a moment to notice that the first client has left, so each poll tries a
    // new connection.
    PollUntil(network, [&] { return !RawClient(network, host.Endpoint()).isClosed; });
}

TEST(AddressLimiter, LimitsEachHouseholdButNotLoopback) {
    server::AddressLimiter limiter({.perSecond = 0.5, .burst = 1});
    EXPECT_TRUE(limiter.TryTake({{10, 0, 0, 1}, false, 1}, 0));
    EXPECT_FALSE(limiter.TryTake({{10, 0, 0, 1}, false, 2}, 1));
    EXPECT_TRUE(limiter.TryTake({{10, 0, 0, 2}, false, 1}, 1));
    EXPECT_TRUE(limiter.TryTake({{10, 0, 0, 1}, false, 3}, 2));

    // These IPv6 addresses share their first eight bytes and differ in the ninth, so they draw on
    // one allowance.
    EXPECT_TRUE(limiter.TryTake({{32, 1, 0, 0, 0, 0, 0, 0, 1}, true}, 2));
    EXPECT_FALSE(limiter.TryTake({{32, 1, 0, 0, 0, 0, 0, 0, 2}, true}, 2));
    for (int count = 0; count < 3; ++count) EXPECT_TRUE(limiter.TryTake({{127, 0, 0, 1}}, 2));
}

}  // namespace
}  // namespace korvalen
