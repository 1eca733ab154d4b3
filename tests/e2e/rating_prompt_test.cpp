/*
 * Plays a new player's first match to a win, checks that the results ask for a rating, and checks
 * that closing the panel is saved as an answer.
 */
#include <gmock/gmock.h>

#include "e2e/online_world.h"

namespace korvalen {
namespace {

using testing::Contains;

// A first win, which makes a rating due. No advert covers its results.
struct RatingPrompt : testing::Test, OnlineWorld {
    RatingPrompt() {
        SetMatchLength(2);
        ScoreFromEveryKickOff();
    }

    Player WinFirstMatch(const std::string& name) const {
        // Written before Enter, so that the game starts with the purchase in its profile.
        WriteFileAtomically(FolderOf(name) / "playerData.json", R"({"hasPurchasedRemoveAds": true})");
        Player game = Enter(name);
        game->Do("speed 10");
        game->Do("local-match 1");
        game->WaitText("Win");
        return game;
    }
};

TEST_F(RatingPrompt, AsksAfterTheFirstWinUntilAnswered) {
    const Player ann = WinFirstMatch("ann");
    EXPECT_THAT(ann->Widgets(), Contains("rateUsOk_Button"));
    ann->Tap("rateUsClose_Button");
    ann->WaitGone("rateUsPanel");
    ann->Quit();
    // Closing without rating counts too.
    EXPECT_TRUE(ProfileOf("ann")["rated"].AsBool());
}

}  // namespace
}  // namespace korvalen
