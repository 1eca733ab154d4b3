/*
 * Shows full screen adverts and checks when they can be closed and when they pay out. Each
 * callback adds its word to one list, so the tests check the order and number of the calls
 * together.
 */
#include "client/gui/adverts/advert_overlay.h"

#include <gmock/gmock.h>

#include "client/gui/kit/containers.h"
#include "client/ui_scene.h"

namespace korvalen {
namespace {

using namespace testing;

struct Adverts : Test, UiScene {
    AdvertOverlay& overlay = scene.Root().AddChild("Adverts").Add<AdvertOverlay>(kit::kLandscape);
    std::vector<std::string> heard;

    void Show(bool isRewarded) {
        const auto hear = [this](const char* what) { return [this, what] { heard.emplace_back(what); }; };
        overlay.ShowFullScreen(
            {{"Headline", "Text", "icons/star.svg"}, isRewarded, 3, hear("clicked"), hear("earned"), hear("closed")});
        Deliver();
    }

    bool CanTap(std::string_view name) { return screen.FindWidget(name).point.has_value(); }
};

TEST_F(Adverts, AnInterstitialCanBeClosedOnlyAfterItsCountdown) {
    Show(false);
    RunFor(1.5F);
    // After 1.5 of the 3 seconds, the 1.5 left is shown as 2.
    EXPECT_THAT(screen.VisibleTexts(), Contains("2"));
    EXPECT_FALSE(CanTap("advertCloseButton") || CanTap("advertContinueButton"));
    // The poster takes taps while the countdown still holds back both ways out.
    Tap("advertPoster");

    RunFor(2.5F);
    Tap("advertContinueButton");
    EXPECT_THAT(heard, ElementsAre("clicked", "closed"));
    EXPECT_THAT(screen.VisibleTexts(), IsEmpty());
}

TEST_F(Adverts, ARewardIsEarnedOnceAndOnlyByWatching) {
    Show(true);
    // One long frame of 60 does not count as watching, so closing after it earns nothing.
    RunFrame(60);
    Tap("advertCloseButton");
    EXPECT_THAT(heard, ElementsAre("closed"));

    Show(true);
    RunFor(10);
    Tap("advertContinueButton");
    EXPECT_THAT(heard, ElementsAre("closed", "earned", "closed"));
}

}  // namespace
}  // namespace korvalen
