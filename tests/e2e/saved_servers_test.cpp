/*
 * Checks that a game can fall back on a server list saved in an earlier run. The first run lasts
 * until both servers are on disk; then its server is killed, and a second run is given only the
 * dead one.
 */
#include <gmock/gmock.h>

#include "e2e/two_server_world.h"
#include "platform/net/server_list_file.h"
#include "server/waiting.h"

namespace korvalen {
namespace {

// Run under tools/scripts/with_postgres; skipped without it.
struct SavedServers : testing::Test, TwoServerWorld {
    void SetUp() override {
        if (const char* why = Unavailable()) GTEST_SKIP() << why;
    }

    size_t CountSavedServers(const std::string& name) const {
        // An unreadable list counts as 0, so polling can start before the game has saved one.
        return ReadServerList(FolderOf(name) / "servers.json").value_or(SavedServerList{}).servers.size();
    }
};

TEST_F(SavedServers, AGameStartedAfterItsServerWasKilledPlaysAtTheOtherThatItLearnedBefore) {
    auto [ann] = Meet({{"Annika", ServerIn("eu")}});
    Network network;
    PollUntil(network, [&] { return CountSavedServers("Annika") == 2; });
    ann->Quit();
    KillServer("eu");

    ann = Launch(ServerIn("eu"), "Annika");
    AwaitLoader(*ann);
    ann->WaitText("Lost the connection to the server. Now playing on US East.");
    ann->Tap("_okButton");
    ann->WaitText("Annika");
    EXPECT_EQ(RegionOf("Annika"), "us");
    EXPECT_EQ(CountAccounts(), 1) << "the same player";
    ann->Quit();
}

}  // namespace
}  // namespace korvalen
