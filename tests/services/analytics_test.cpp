/*
 * Checks both directions of the analytics service: remote values that come in and reports that go
 * out. For the first, Fetch writes the values into the server's data folder, lets the service
 * fetch them and waits until it calls itself ready, after which the tests read the settings and
 * the matchmaking version. For the second, the tests log events and compare what was recorded
 * under events, design and attribution, each of which has its own wording.
 */
#include <gmock/gmock.h>

#include "platform/device.h"
#include "platform/remote_config/remote_config.h"
#include "profile/setup/matchmaking_settings.h"
#include "services/reporting_scene.h"

namespace korvalen {
namespace {

using namespace testing;

struct Analytics : Test, ReportingScene {
    RemoteConfig config{network, servers};
    Device device{.isPhone = true};
    MatchmakingSettings matchmaking{.Version = "5"};

    Analytics() {
        scene.Services().Provide<RemoteConfig>(config);
        scene.Services().Provide<Device>(device);
        scene.Services().Provide<MatchmakingSettings>(matchmaking);
    }

    void Fetch(const std::string& served) {
        // Written before the fetch starts, so that the server has the new values to serve.
        WriteFileAtomically(server.DataFolder() / "remote_config.json", served);
        analytics.FetchDataAsync();
        Await([&] { return analytics.isRemoteDataReady; });
    }

    // The order is dash, nitro, acceleration, revert. The first three also give the digits of the
    // matchmaking version: off, on, on after version 5 is 5.0.1.1.
    std::vector<bool> Variants() const {
        return {setup.PlayerConfig().DashToBall, setup.GameConfig().NitroFeatureEnabled, switches.accelerationOnOFF,
                switches.revertButtons};
    }
};

TEST_F(Analytics, FetchedValuesAreAppliedAndMissingOnesTakeTheirDefaults) {
    // 4294967296 is 2 to the power 32, whose low 32 bits are all zero, and it leaves nitro off.
    // The 2 for revert_buttons counts as on.
    Fetch(R"({"dash_old_new": 1, "nitro_on_off": 4294967296, "revert_buttons": 2})");
    EXPECT_EQ(menus.teamCount, 1);
    EXPECT_THAT(Variants(), ElementsAre(true, false, false, true));

    // Dash and revert were on and are not served this time, so they go back to off instead of
    // keeping their last values.
    Fetch(R"({"default_mode": 2, "nitro_on_off": 1, "acceleration_on_off": 1})");
    EXPECT_EQ(menus.teamCount, 2);
    EXPECT_THAT(Variants(), ElementsAre(false, true, true, false));
    EXPECT_EQ(menus.matchMakingVersion, "5.0.1.1");

    device.isPhone = false;
    EXPECT_EQ(analytics.GetABMatchMakingVersion("5"), "editor_debug");
}

TEST_F(Analytics, DevelopmentModeKeepsItsOwnControlsButNotItsVersion) {
    switches.development = true;
    // Both are set against what the fetch would bring: dash is served as 1, and nitro is not
    // served.
    setup.PlayerConfig().DashToBall = false;
    setup.GameConfig().NitroFeatureEnabled = true;
    Fetch(R"({"dash_old_new": 1, "acceleration_on_off": 1})");

    EXPECT_THAT(Variants(), ElementsAre(false, true, false, false));
    // The version follows the served values, 1 for dash and for acceleration, although neither
    // control changed.
    EXPECT_EQ(menus.matchMakingVersion, "5.1.0.1");
}

TEST_F(Analytics, AFailedFetchAppliesNothingAndHoldsNothingUp) {
    // Fetch still writes its file, but no server answers. It returns because readiness comes after
    // a failure too.
    server.Stop();
    Fetch(R"({"default_mode": 3})");

    // Still 0, although a fetch without default_mode sets 1: a failure does not even apply the
    // defaults.
    EXPECT_EQ(menus.teamCount, 0);
    EXPECT_EQ(analytics.GetABMatchMakingVersion("5"), "5.0.0.0");
}

TEST_F(Analytics, AFinishedMatchIsReportedToBothServices) {
    analytics.Init();
    analytics.LogGameCompletedEvent(1, "Quickmatch");
    // Goal 3 in a match of two a side: the first number becomes the goal and the second the 2v2.
    analytics.LogGoalScoredEvent(3, 2);
    analytics.LogAIHumanCountEvent("mixed");
    analytics.LogAIHumanCountEvent("ai");

    EXPECT_THAT(Reported("events"),
                ElementsAre("event:game_completed parameters:mode:Quickmatch team:1v1", "event:1v1_match",
                            "event:Quickmatch_match", "event:goal_scored parameters:goal:3",
                            "event:goal_scored_in_2v2 parameters:goal:3", "event:completed_with_full_mixed",
                            "event:matchmaking parameters:player_type:full_mixed", "event:completed_with_full_ai",
                            "event:matchmaking parameters:player_type:full_ai"));
    // Here the mixed match is plain mixed, while events call it full_mixed; the match of AI
    // players is full_ai in both.
    EXPECT_THAT(Reported("design"), ElementsAre("kind:progression levels:[game Quickmatch 1v1] status:complete",
                                                EndsWith("path:goal:2v2:3"), EndsWith("path:matchmaking:mixed"),
                                                EndsWith("path:matchmaking:full_ai")));
}

TEST_F(Analytics, APurchaseIsReportedToAllThreeAndAnUnknownFlowToNone) {
    // Needed first, because the purchase event is named after the logged-in user's ID.
    LogIn();
    analytics.LogInAppTransactionEvent("EUR", 199, "gems", "gems_80", "store", "t1", 1.99);
    // ADD is not a known flow and leaves no trace, while subtract is reported as a sink.
    analytics.LogResourceEvent("ADD", "gem", 1, "offer", "chest");
    analytics.LogResourceEvent("subtract", "gem", 1, "offer", "chest");

    EXPECT_THAT(Reported("events"),
                ElementsAre("event:" + backend->currentUserID + " parameters:item_id:gems_80 transaction_id:t1"));
    // Design takes the amount of 199, and attribution below takes the revenue of 1.99.
    EXPECT_THAT(Reported("design"), ElementsAre(HasSubstr("amount:199 cart_type:store"), HasSubstr("flow:sink")));
    EXPECT_THAT(Reported("attribution"), ElementsAre(HasSubstr("currency:EUR revenue:1.99")));
}

TEST_F(Analytics, AFullFileIsRolledOverAndABlockedFolderHoldsNothingUp) {
    // Filled to the limit, so the next line has to start a new file; a size under 200 bytes shows
    // that the old contents are no longer in it. The logged text holds a byte that is not valid
    // UTF-8.
    WriteFileAtomically(folder / "analytics/events.jsonl", std::string(JsonLines::kLargestBytes, '\n'));
    analytics.LogCarUpgrade("not \xFF text");
    EXPECT_LT(file_size(folder / "analytics/events.jsonl"), 200U);

    remove_all(folder / "analytics");
    // A plain file now has the folder's name, so nothing can be written below it. Starting and
    // logging must still return.
    WriteFileAtomically(folder / "analytics", "in the way");
    analytics.Init();
    analytics.LogChestSlotFullEvent();
    EXPECT_TRUE(analytics.ready);
}

}  // namespace
}  // namespace korvalen
