/*
 * Drives AdsManager over HouseAdverts with screens that only record and a clock that the tests
 * move by hand. A shown advert lands in screens.shown, and a test plays the viewer by calling its
 * callbacks for a click, a reward or a close. Events and loading go forward only when the house is
 * polled, so a replacement advert is ready after Settle and not before.
 */
#include <gmock/gmock.h>

#include "platform/adverts/house_adverts.h"
#include "services/ads/ads_manager.h"
#include "services/reporting_scene.h"

namespace korvalen {
namespace {

using namespace testing;

// Keeps each Showing with its callbacks, so that a test decides when the advert is clicked, earned
// or closed.
struct RecordingScreens final : AdvertScreens {
    void ShowFullScreen(Showing showing) override { shown.push_back(std::move(showing)); }
    void ShowBanner(const HouseAdvert&) override { hasBanner = true; }
    void HideBanner() override { hasBanner = false; }

    std::vector<Showing> shown;
    bool hasBanner = false;
};

struct Ads : Test, ReportingScene {
    RecordingScreens screens;
    HouseAdverts house{assets, screens};
    Handle<AdsManager> ads;
    int authoredFrequency = 0;

    Ads() {
        scene.Services().Provide<AdMediation>(house);
        LogIn();
        ads = scene.Root().AddChild("AdsManager").Add<AdsManager>();
        // Read before it is overwritten: the test of the shipped gate puts this value back, while
        // the others count with 90 seconds.
        authoredFrequency = ads->adFrequency;
        ads->adFrequency = 90;
        ads->Init();
        Settle();
    }
    // Runs before the members are destroyed, so the scene lets go of AdsManager while house and
    // screens still exist.
    ~Ads() override { scene.Clear(); }

    // An event leads to a request, and that to another event.
    void Settle() {
        house.Poll();
        house.Poll();
    }

    // An advert must have been shown, as back() needs an element. The reward comes before the
    // close, and settling afterwards lets the next advert load.
    void Close(bool isEarned = false) {
        if (isEarned) screens.shown.back().onRewardEarned();
        screens.shown.back().onClosed();
        Settle();
    }

    // Advances the clock even when nothing is shown, so calls add up: 89 seconds and then 1 make
    // 90.
    bool ShowsInterstitialAfter(double seconds) {
        const size_t before = screens.shown.size();
        clock.Advance(seconds);
        ads->ShowInterstitial();
        return screens.shown.size() > before;
    }
};

TEST_F(Ads, InterstitialsKeepTheirDistanceFromTheLastCloseOrReward) {
    // Together the two results fit rounding half to even: 88.5 becomes 88, short of 89, while 89.5
    // becomes 90 and is enough.
    ads->adFrequency = 89;
    EXPECT_FALSE(ads->CheckCanShowAd(clock.Now().AddSeconds(88.5)));
    ads->adFrequency = 90;
    EXPECT_TRUE(ads->CheckCanShowAd(clock.Now().AddSeconds(89.5)));

    EXPECT_FALSE(ShowsInterstitialAfter(89));
    ASSERT_TRUE(ShowsInterstitialAfter(1));
    screens.shown.back().onClicked();
    // The advert stays open for 500 seconds. That 80 more are still too few shows that the
    // distance counts from the close, not from the showing.
    clock.Advance(500);
    Close();
    EXPECT_FALSE(ShowsInterstitialAfter(80));

    // A rewarded video restarts the distance too: 80 seconds after its close are too few, and 10
    // more make the 90.
    ads->ShowRewarded("coin");
    Close(true);
    EXPECT_FALSE(ShowsInterstitialAfter(80));
    EXPECT_TRUE(ShowsInterstitialAfter(10));
    // The interstitial shown just above is in neither list, since it has been neither closed nor
    // settled.
    EXPECT_THAT(Reported("events"), ElementsAre("event:inter_impression", "event:rewarded_impression"));
    EXPECT_THAT(Reported("attribution"), ElementsAre(EndsWith("intimp"), EndsWith("intclk"), EndsWith("rewimp")));
}

// A new player who asks for the next match this often, arcade or online, from the start of the game on; each advert
// takes half a minute to close.
TEST_F(Ads, TheShippedGateShowsNoneInTheFirstTenMinutesAndAtMostOneInFive) {
    ads->adFrequency = authoredFrequency;
    constexpr double kPlaySeconds = 45 * 60, kWatchSeconds = 30;
    for (const double betweenMatches : {20.0, 55.0, 75.0, 100.0, 200.0, 299.0}) {
        SCOPED_TRACE(betweenMatches);
        const DateTime start = clock.Now();
        std::vector<double> shownAt;
        // The time played is read from the clock, so it includes the watching as well as the
        // matches, and it is updated after a continue too.
        for (double played = 0; played < kPlaySeconds; played = clock.Now().SecondsSince(start)) {
            if (!ShowsInterstitialAfter(betweenMatches)) continue;
            shownAt.push_back(clock.Now().SecondsSince(start));
            clock.Advance(kWatchSeconds);
            Close();
        }
        // Keeps front() valid, and keeps a gate that never opens from passing.
        ASSERT_THAT(shownAt, Not(IsEmpty()));
        EXPECT_GE(shownAt.front(), 10 * 60);
        // Gaps run from showing to showing and so include the 30 seconds of watching: adverts at
        // successive matches 299 seconds apart would lie 329 apart.
        for (size_t index = 1; index < shownAt.size(); ++index) EXPECT_GT(shownAt[index] - shownAt[index - 1], 5 * 60);
        // The next player starts afresh.
        ads->Init();
    }
}

TEST_F(Ads, AnInterstitialThatWasShownOrHasExpiredIsNoLongerReady) {
    int failures = 0;
    house.happened.Subscribe(*ads, [&](AdFormat, AdEvent event) { failures += event == AdEvent::FailedToPlay; });
    ASSERT_TRUE(ShowsInterstitialAfter(90));
    // The first advert is still open and no other has loaded, so this call must not lead to a
    // failed play.
    ads->ShowInterstitial();
    Close();
    EXPECT_EQ(failures, 0);

    house.happened.Raise(AdFormat::Interstitial, AdEvent::Expired);
    // The 90 seconds since the close are enough, so only the expired advert stands in the way.
    // After Settle no further time is needed.
    EXPECT_FALSE(ShowsInterstitialAfter(90));
    Settle();
    EXPECT_TRUE(ShowsInterstitialAfter(0));
}

TEST_F(Ads, OnlyAVideoWatchedToItsEndPaysAndTheNextIsLoaded) {
    EXPECT_TRUE(menus.isGiftShown);
    // Three of the four videos are earned, hence three rewards, while the coins rise from a new
    // player's 100 to 125.
    for (const auto& [type, isEarned] : {std::pair{"coin", true}, {"gem", false}, {"gem", true}, {"gold", true}}) {
        ASSERT_TRUE(ads->IsRewardedReady());
        ads->ShowRewarded(type);
        EXPECT_FALSE(ads->IsRewardedReady());
        Close(isEarned);
    }
    EXPECT_EQ(ads->rewardType, "none");
    EXPECT_EQ(menus.rewards, 3);
    Await([&] { return profile.GetCoinCount() == 125 && profile.GetTotalGem() == 51; });

    house.happened.Raise(AdFormat::Rewarded, AdEvent::FailedToLoad);
    EXPECT_FALSE(menus.isGiftShown);
    Settle();
    EXPECT_TRUE(menus.isGiftShown);
}

TEST_F(Ads, APlayerWhoIsReadyInAPartyIsRefused) {
    menus.isPlayerReady = true;
    ads->ShowRewarded("gem");

    EXPECT_THAT(screens.shown, IsEmpty());
    EXPECT_THAT(menus.news, ElementsAre("Not available while you are ready!"));
}

TEST_F(Ads, APlayerFreeOfAdvertsSeesNoneAndGetsNoLateReward) {
    ads->ShowRewarded("coin");
    // The player becomes free of adverts while the video is open, so its reward arrives too late
    // and the coins stay at 100.
    profile.SetIsVIP(true);
    Close(true);
    EXPECT_EQ(backend->GetTotalCoin(), 100);

    profile.SetIsVIP(false);
    profile.SetHasPurchasedRemoveAds(true);
    EXPECT_FALSE(ShowsInterstitialAfter(1000));
    ads->ShowRewarded("coin");
    ads->RequestBanner();
    ads->ShowBanner();
    Settle();
    EXPECT_FALSE(ads->IsRewardedReady() || screens.hasBanner);
    // The one showing is the video from the start of the test; none of the later requests added
    // another.
    EXPECT_THAT(screens.shown, SizeIs(1));
}

TEST_F(Ads, TheBannerCountsAsShownOnlyOnceItHasLoaded) {
    // Asked for before a banner has loaded, so bannerShown must stay false; the same call succeeds
    // after Settle.
    ads->ShowBanner();
    EXPECT_FALSE(ads->bannerShown);
    Settle();
    ads->ShowBanner();
    EXPECT_TRUE(ads->bannerShown && screens.hasBanner);

    ads->HideBanner();
    EXPECT_FALSE(screens.hasBanner);
}

}  // namespace
}  // namespace korvalen
