#pragma once

#include <map>
#include <vector>

#include "platform/adverts/ad_mediation.h"
#include "platform/adverts/house_advert.h"

namespace korvalen {

class AssetStore;

// Stands for an advertising service: it shows the game's own adverts in turn, and tells nobody anything.
class HouseAdverts final : public AdMediation {
public:
    // Throws DataError. The screens must outlive every showing.
    HouseAdverts(const AssetStore& assets, AdvertScreens& screens);

    void Start(const AdUnits& units) override;
    void Request(AdFormat format) override;
    bool IsLoaded(AdFormat format) const override { return _loaded.contains(format); }
    void Show(AdFormat format) override;
    void DestroyBanner() override;

    // Raises the events that are due; call it in every frame.
    void Poll();

private:
    void ShowFullScreen(AdFormat format);
    void Announce(AdFormat format, AdEvent event);

    AdvertScreens& _screens;
    std::vector<HouseAdvert> _adverts;
    int _interstitialSeconds = 0;
    int _rewardedSeconds = 0;

    size_t _next = 0;
    std::map<AdFormat, HouseAdvert> _loaded;
    bool _isScreenTaken = false;
    std::vector<std::function<void()>> _announcements;
};

}  // namespace korvalen
