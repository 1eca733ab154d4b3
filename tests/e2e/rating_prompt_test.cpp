#include <gmock/gmock.h>

#include "e2e/online_world.h"

namespace korvalen {
namespace {

using testing::Contains;
using testing::Not;

// A first win, which makes a rating due. No advert covers its results.
struct RatingPrompt : testing::Test, OnlineWorld {
    RatingPrompt() {
        SetMatchLength(2);
        ScoreFromEveryKickOff();
    }

    Player WinFirstMatch(const std::string& name) const {
        WriteFileAtomically(FolderOf(name) / "playerData.json", R"({"hasPurchasedRemoveAds": true})");
        Player game = Enter(name);
        game->Do("speed 10");
        game->Do("local-match 1");
        game->WaitText("Win");
        return game;
    }
};

TEST_F(RatingPrompt, IsShownOnlyWhenThereIsAListingPageToRateOn) {
    const Player ann = WinFirstMatch("ann");
    EXPECT_THAT(ann->Widgets(), testing::AllOf(Contains("exit_Button"), Not(Contains("rateUsOk_Button"))));
    ann->Quit();

    Overlay("setup/results.json",
            R"({"coinReward": {"min": 40, "max": 60}, "listingPage": "https://korvalen.example/store"})");
    const Player bob = WinFirstMatch("bob");
    EXPECT_THAT(bob->Widgets(), Contains("rateUsOk_Button"));
    bob->Tap("rateUsClose_Button");
    bob->WaitGone("rateUsPanel");
    bob->Quit();
    EXPECT_TRUE(ProfileOf("bob")["rated"].AsBool());
    EXPECT_FALSE(ProfileOf("ann")["rated"].AsBool());
}

}  // namespace
}  // namespace korvalen
