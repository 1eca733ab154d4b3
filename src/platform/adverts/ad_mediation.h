#pragma once

#include <string>

#include "base/event.h"

namespace korvalen {

enum class AdFormat { Interstitial, Rewarded, Banner };

// Something that happened to the advert of one format.
enum class AdEvent { Loaded, FailedToLoad, Expired, Shown, FailedToPlay, Clicked, RewardEarned, Closed };

// The ids that the services have issued for this game.
struct AdUnits {
    std::string interstitial;
    std::string rewarded;
    std::string banner;
    std::string partnerAssetKey;
};

// Finds and shows adverts, one of each format at a time. Main thread only; no event comes from within a call.
class AdMediation {
public:
    virtual void Start(const AdUnits& units) = 0;

    // Showing uses up what was loaded. A banner appears at the bottom of the screen as soon as it has loaded.
    virtual void Request(AdFormat format) = 0;
    virtual bool IsLoaded(AdFormat format) const = 0;
    virtual void Show(AdFormat format) = 0;
    virtual void DestroyBanner() = 0;

    Event<> started;
    Event<AdFormat, AdEvent> happened;

protected:
    ~AdMediation() = default;
};

}  // namespace korvalen
