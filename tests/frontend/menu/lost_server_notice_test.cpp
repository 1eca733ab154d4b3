#include "frontend/menu/lost_server_notice.h"

#include <gtest/gtest.h>

#include "client/gui/general/gui_view_message.h"
#include "client/match/game_context.h"
#include "client/shell/game.h"
#include "frontend/matchmaking/contender.h"
#include "frontend/matchmaking/matchmaking_helper.h"
#include "sim/run/runner.h"

namespace korvalen {
namespace {

constexpr char kNotice[] = "Lost the connection to the server. Now playing on US East.";

struct LostServerNoticeTest : testing::Test, MatchmakingWorld {
    Contender& ann = AddPlayer();

    LostServerNoticeTest() {
        ann.scene.Services().Provide<ServerDirectory>(ann.servers);
        ann.home->Object().Add<LostServerNotice>(*ann.home);
    }

    // As the directory does when the player's server is lost.
    void MoveOn() { ann.servers.movedOn.Raise({protocol::Region::Us, {"127.0.0.1", 7420}, ""}); }

    void PlayAgainstABot() {
        ChooseTeamSize(1);
        ann.home->lobby->OnPlayButtonPressed();
        PlayUntil([&] { return ann.rooms.InRoom(); });
        ann.scene.Tick(kSoftTimeout);
        PlayUntil([&] { return ann.IsPlaying(); });
    }
};

TEST_F(LostServerNoticeTest, TellsThePlayerAtOnceBetweenMatches) {
    MoveOn();
    EXPECT_TRUE(ann.Shows(kNotice));
    EXPECT_EQ(LostServerNotice::Wording({}), "Lost the connection to the server. Now playing on another one.");
}

// The match of a server that is still there goes on; one whose connection went with the lost server is over.
TEST_F(LostServerNoticeTest, WaitsForAMatchAndEndsOneThatWasLostWithTheServer) {
    PlayAgainstABot();
    MoveOn();
    const auto matchTime = [&] { return ann.game->Context()->Runner().VerifiedTime(); };
    const double lostAt = matchTime();
    PlayUntil([&] { return matchTime() > lostAt + 1; });
    EXPECT_TRUE(ann.IsPlaying());
    EXPECT_FALSE(ann.Shows(kNotice));

    server.Stop();
    PlayUntil([&] { return ann.home->IsOpen() && ann.Shows(kNotice); });
    EXPECT_FALSE(ann.game->Context());
    EXPECT_FALSE(ann.matchmaking->IsActive()) << "no attempt to rejoin";
    EXPECT_FALSE(MatchmakingHelper(ann.scene).TryGetCurrentMatchRoom());

    ann.Screen<GUIViewMessage>().OnOKClicked();
    ann.scene.Tick(kFrameSeconds);
    EXPECT_FALSE(ann.Shows(kNotice)) << "told once";
}

}  // namespace
}  // namespace korvalen
