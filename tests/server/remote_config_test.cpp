/*
 * Checks that RemoteConfig takes up the operator's file only on activation, falls back to its
 * defaults, and completes a fetch even when no server answers. Each fetch goes through a helper
 * that polls until the callback has run.
 */
#include "platform/remote_config/remote_config.h"

#include <gtest/gtest.h>

#include "server/test_server.h"
#include "server/waiting.h"
#include "support/log_capture.h"

namespace korvalen {
namespace {

FetchStatus Fetch(Network& network, RemoteConfig& config, double timeoutSeconds = 60) {
    bool complete = false;
    config.Fetch([&] { complete = true; }, timeoutSeconds);
    // The callback writes to a local variable, so the helper must not return before it has run.
    PollUntil(network, [&] { return complete; });
    return config.LastFetchStatus();
}

TEST(RemoteConfig, FollowsTheOperatorsFileOnceActivatedAndOutlastsABadEdit) {
    const LogCapture log;
    TestServer host;
    Network network;
    FixedServerDirectory servers(host.Endpoint());
    RemoteConfig config(network, servers);
    config.SetDefaults({{"nitro_on_off", "0"}, {"version", "0.8"}});

    ASSERT_EQ(Fetch(network, config), FetchStatus::Success);
    // The fetched value is not in force yet, so the default still shows.
    EXPECT_EQ(config.GetInt64("nitro_on_off"), 0);
    config.ActivateFetched();
    EXPECT_EQ(config.GetInt64("nitro_on_off"), 1);
    EXPECT_EQ(config.GetText("version"), "0.8");
    // The text "0.8" is not a whole number and reads as 0.
    EXPECT_EQ(config.GetInt64("version"), 0);

    // The second edit holds a list, which is no valid value, so the first edit's 3 and "0.9" stay
    // in force although the fetch succeeds. Neither edit names nitro_on_off, which returns to its
    // default.
    for (const char* edit : {R"({"default_mode": 3, "version": "0.9"})", R"({"default_mode": [2]})"}) {
        WriteFileAtomically(host.DataFolder() / "remote_config.json", edit);
        ASSERT_EQ(Fetch(network, config), FetchStatus::Success);
        config.ActivateFetched();
        EXPECT_EQ(config.GetInt64("default_mode"), 3);
        EXPECT_EQ(config.GetText("version"), "0.9");
        EXPECT_EQ(config.GetText("nitro_on_off"), "0");
    }
    EXPECT_TRUE(log.Contains("default_mode"));
}

TEST(RemoteConfig, AFetchCompletesWhenTheServerIsSilentOrGone) {
    Network network;
    // Connections reach this listener, but nothing ever answers them, so only the time-out of 0.05
    // seconds ends the fetch.
    auto silent = std::make_unique<protocol::TcpListener>(network.Loop(), protocol::HostAndPort{"127.0.0.1", 0});
    FixedServerDirectory servers({{"127.0.0.1", silent->LocalAddress().port}, "00"});
    RemoteConfig config(network, servers);
    EXPECT_EQ(Fetch(network, config, 0.05), FetchStatus::Failure);
    EXPECT_EQ(config.LastFetchFailureReason(), "The server did not answer");

    // With the listener gone nothing holds the port, and the fetch must still complete as a
    // failure.
    silent.reset();
    EXPECT_EQ(Fetch(network, config), FetchStatus::Failure);
}

}  // namespace
}  // namespace korvalen
