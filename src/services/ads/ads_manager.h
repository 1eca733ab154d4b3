#pragma once

#include <string>

#include "base/date_time.h"
#include "engine/scene/singleton.h"
#include "platform/adverts/ad_mediation.h"

namespace korvalen {

// Keeps an interstitial and a rewarded video loaded, shows them and the banner, and grants the videos' rewards. A
// player who bought the removal of adverts, or is a VIP, sees none and gets no reward. It needs the AdMediation
// service.
class AdsManager final : public Singleton<AdsManager>, public IManager {
public:
    static constexpr char kCoinReward[] = "coin";
    static constexpr char kGemReward[] = "gem";
    static constexpr char kNoReward[] = "none";

    void Init() override;

    // Skipped within `adFrequency` of the last interstitial or reward.
    void ShowInterstitial();
    bool CheckCanShowAd(DateTime checkTime) const;

    bool IsRewardedReady() const;
    void ShowRewarded(const std::string& type);

    void RequestBanner();
    void ShowBanner();
    void HideBanner();

    bool ready = false;
    int adFrequency = 0;  // seconds
    bool bannerShown = false;
    std::string rewardType = kNoReward;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnSdkInitializedEvent();
    void OnInterstitialEvent(AdEvent event);
    void OnRewardedVideoEvent(AdEvent event);
    void OnBannerEvent(AdEvent event);

    bool CanOpen() const;
    void RewardPlayer();
    AdMediation& Mediation() const;

    AdUnits _units;
    DateTime _lastAdShowTime;  // on the device's calendar
    bool _interstitalAdReady = false;
    bool _bannerAdReady = false;
};

}  // namespace korvalen
