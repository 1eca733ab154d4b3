/*
 * Drives the social start handler with a fake network that keeps its callbacks for the test to
 * fire by hand, so that a failed, a late and a repeated start can be told apart.
 */
#include <gtest/gtest.h>

#include "engine/test_scene.h"
#include "platform/social/social_network.h"
#include "services/social/social_init_handler.h"
#include "support/log_capture.h"

namespace korvalen {
namespace {

struct SlowNetwork final : SocialNetwork {
    bool IsInitialized() const override { return isInitialized; }
    void Initialize(std::function<void()> onComplete, std::function<void(bool)> onCover) override {
        // Only kept, not called: the start ends when the test calls complete, which it does twice.
        complete = std::move(onComplete);
        cover = std::move(onCover);
    }
    void ActivateApp() override { ++activations; }

    bool isInitialized = false;
    int activations = 0;
    std::function<void()> complete;
    std::function<void(bool)> cover;
};

TEST(SocialInit, ActivatesOnlyAStartedNetworkAndStopsTheClockBehindItsScreens) {
    const LogCapture log;
    TestScene game;
    SlowNetwork network;
    game.scene.Services().Provide<SocialNetwork>(network);
    auto& handler = game.scene.Root().AddChild("Social").Add<SocialInitHandler>();

    handler.Init();
    network.complete();
    EXPECT_TRUE(log.Contains("Failed to Activate App"));
    network.isInitialized = true;
    network.complete();
    // This start finds the network running already and makes the second activation; the first came
    // from the completion just above.
    handler.Init();
    EXPECT_EQ(network.activations, 2);

    // False means that the game is hidden, true that it is back.
    network.cover(false);
    EXPECT_EQ(game.scene.Time().timeScale, 0);
    network.cover(true);
    EXPECT_EQ(game.scene.Time().timeScale, 1);
}

}  // namespace
}  // namespace korvalen
