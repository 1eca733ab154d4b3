/*
 * Runs ad loading as a loop driven by the mediation service's events. Awake reads the settings,
 * Init starts the service with them, and its started event requests the first interstitial and
 * rewarded video; a closed or failed one then leads to the next request. The Show methods only use
 * what has been loaded and otherwise ask for it. _lastAdShowTime ties the formats together: Init,
 * a closed interstitial and a reward set it, and CheckCanShowAd measures from it.
 */
#include "services/ads/ads_manager.h"

#include <climits>
#include <cmath>

#include "base/asset_store.h"
#include "base/clock.h"
#include "base/log.h"
#include "profile/data/data_manager.h"
#include "services/analytics/analytic_manager.h"
#include "services/backend/backend_manager.h"
#include "services/menus/menu_hooks.h"
#include "services/menus/tell.h"

namespace korvalen {

namespace {

constexpr int kRewardCoins = 25;
constexpr int kRewardGems = 1;

// Asked again on each call and not cached, so a purchase or VIP status gained during a session
// takes effect at the next event or show.
bool IsFreeOfAds() {
    const DataManager& profile = *DataManager::Instance();
    return profile.GetHasPurchasedRemoveAds() || profile.GetIsVIP();
}

}  // namespace

void AdsManager::Awake() {
    Singleton::Awake();
    // A duplicate instance stops here and reads no settings.
    if (!IsInstance()) return;
    const DataNode settings = GetScene().Assets().ReadData("services/ads.json");
    adFrequency = settings["adFrequency"].AsInt(0, INT_MAX);
    settings.Get("interstitialAdUnit", _units.interstitial);
    settings.Get("rewardedAdUnit", _units.rewarded);
    settings.Get("bannerAdUnit", _units.banner);
    settings.Get("partnerAssetKey", _units.partnerAssetKey);
}

void AdsManager::OnEnable() {
    Mediation().started.Subscribe(*this, [this] { OnSdkInitializedEvent(); });
    Mediation().happened.Subscribe(*this, [this](AdFormat format, AdEvent event) {
        // Once the player is free of ads, events of all three formats end here. No handler runs,
        // so none requests another ad.
        if (IsFreeOfAds()) return;
        switch (format) {
            case AdFormat::Interstitial: return OnInterstitialEvent(event);
            case AdFormat::Rewarded: return OnRewardedVideoEvent(event);
            case AdFormat::Banner: return OnBannerEvent(event);
        }
    });
}

void AdsManager::OnDisable() {
    Mediation().started.Unsubscribe(*this);
    Mediation().happened.Unsubscribe(*this);
}

AdMediation& AdsManager::Mediation() const {
    return GetScene().Services().Get<AdMediation>();
}

void AdsManager::Init() {
    // Counts start-up as an ad just shown: with adFrequency at 60, the first interstitial can
    // appear about 60 seconds after Init.
    _lastAdShowTime = GetScene().GetClock().Now();
    Mediation().Start(_units);
    ready = true;
}

void AdsManager::OnSdkInitializedEvent() {
    if (IsFreeOfAds()) return;
    // The gift button stays hidden until OnRewardedVideoEvent reports a loaded video.
    Tell(GetScene(), &GiftOffer::HideGiftButton);
    log::Debug("<color=yellow>[Ads]</color> The mediation service has started");
    Mediation().Request(AdFormat::Interstitial);
    Mediation().Request(AdFormat::Rewarded);
}

// Interstitials

void AdsManager::ShowInterstitial() {
    if (IsFreeOfAds()) return;
    // With nothing loaded, the call shows nothing and only requests an ad for a later call.
    if (!_interstitalAdReady) return Mediation().Request(AdFormat::Interstitial);
    if (!CheckCanShowAd(GetScene().GetClock().Now())) return;
    // Cleared before Show, so a second call cannot show the same ad again; it requests a new one
    // instead.
    _interstitalAdReady = false;
    Mediation().Show(AdFormat::Interstitial);
}

bool AdsManager::CheckCanShowAd(DateTime checkTime) const {
    // Rounds to whole seconds before comparing: with adFrequency at 30, 29.6 seconds count as 30
    // and pass, while 29.4 count as 29 and do not.
    return std::nearbyint(checkTime.SecondsSince(_lastAdShowTime)) >= adFrequency;
}

void AdsManager::OnInterstitialEvent(AdEvent event) {
    // Loaded and Clicked return at once. The other cases reach the request at the end, so the next
    // ad is already asked for while the current one is on screen.
    switch (event) {
        case AdEvent::Loaded: _interstitalAdReady = true; return;
        case AdEvent::Clicked: return AnalyticManager::Instance()->LogInterClickEvent();
        case AdEvent::Shown:
            AnalyticManager::Instance()->LogInterImpressionEvent();
            AnalyticManager::Instance()->LogAdsEvent("inter");
            break;
        case AdEvent::Closed: _lastAdShowTime = GetScene().GetClock().Now(); break;
        // Failures and expiry land here: whatever was loaded can no longer be shown.
        default: _interstitalAdReady = false;
    }
    Mediation().Request(AdFormat::Interstitial);
}

// Rewarded videos

bool AdsManager::IsRewardedReady() const {
    return !IsFreeOfAds() && Mediation().IsLoaded(AdFormat::Rewarded);
}

void AdsManager::ShowRewarded(const std::string& type) {
    log::Debug("<color=yellow>[Ads]</color> requesting reward type : {}", type);
    // Kept until RewardPlayer reads it, because the RewardEarned event does not say which reward
    // was promised.
    rewardType = type;
    if (IsFreeOfAds() || !CanOpen()) return;
    if (!IsRewardedReady()) return Mediation().Request(AdFormat::Rewarded);
    Mediation().Show(AdFormat::Rewarded);
}

bool AdsManager::CanOpen() const {
    // Without a GiftOffer service nobody can be marked ready, so the video may open.
    const auto* offer = GetScene().Services().Find<GiftOffer>();
    const bool isReady = offer && offer->IsLocalPlayerReady();
    log::Debug("--------> Ready flag : {}", isReady ? "True" : "False");
    if (isReady) Tell(GetScene(), &MenuToasts::ShowNotificationMessage, "Not available while you are ready!");
    return !isReady;
}

void AdsManager::OnRewardedVideoEvent(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded: return Tell(GetScene(), &GiftOffer::ShowGiftButton);
        case AdEvent::Shown:
            AnalyticManager::Instance()->LogRewardedImpressionEvent();
            return AnalyticManager::Instance()->LogAdsEvent("rewarded");
        case AdEvent::Clicked: return;
        case AdEvent::RewardEarned: return RewardPlayer();
        // Withdraws the offer, then falls through to ask for another video.
        case AdEvent::FailedToLoad: Tell(GetScene(), &GiftOffer::CloseGiftButton); [[fallthrough]];
        case AdEvent::Expired:
        case AdEvent::FailedToPlay:
        case AdEvent::Closed: return Mediation().Request(AdFormat::Rewarded);
    }
}

void AdsManager::RewardPlayer() {
    // A reward also restarts the interstitial wait, so none follows directly on a video.
    _lastAdShowTime = GetScene().GetClock().Now();
    const Handle<BackendManager>& backend = BackendManager::Instance();
    // The backend takes the new total, not the difference: 100 coins become 100 + 25 = 125.
    if (rewardType == kCoinReward) backend->UpdateTotalCoin(backend->GetTotalCoin() + kRewardCoins);
    if (rewardType == kGemReward) backend->UpdateTotalGem(backend->GetTotalGem() + kRewardGems);
    // Reset so that a second RewardEarned, with no new ShowRewarded, adds nothing.
    rewardType = kNoReward;
    Tell(GetScene(), &GiftOffer::OnRewardGranted);
}

// The banner

void AdsManager::RequestBanner() {
    if (!IsFreeOfAds()) Mediation().Request(AdFormat::Banner);
}

void AdsManager::ShowBanner() {
    if (IsFreeOfAds()) return;
    // With no banner loaded, bannerShown becomes false and the call only requests one; a call
    // after the Loaded event shows it.
    bannerShown = _bannerAdReady;
    if (!_bannerAdReady) return RequestBanner();
    Mediation().Show(AdFormat::Banner);
}

void AdsManager::HideBanner() {
    Mediation().DestroyBanner();
}

void AdsManager::OnBannerEvent(AdEvent event) {
    if (event == AdEvent::Loaded) _bannerAdReady = true;
    if (event != AdEvent::FailedToLoad) return;
    _bannerAdReady = false;
    RequestBanner();
}

}  // namespace korvalen
