#include "platform/adverts/house_adverts.h"

#include <utility>

#include "base/data_node.h"

namespace korvalen {

void Read(const DataNode& node, HouseAdvert& advert) {
    node.Get("headline", advert.headline);
    node.Get("text", advert.text);
    node.Get("icon", advert.icon);
    node.GetOptional("model", advert.model);
    node.Get("color", advert.color);
}

HouseAdverts::HouseAdverts(const DataNode& settings, AdvertScreens& screens)
    : _screens(screens),
      _adverts(settings["adverts"].As<std::vector<HouseAdvert>>()),
      _interstitialSeconds(settings["interstitialSeconds"].AsFloat()),
      _rewardedSeconds(settings["rewardedSeconds"].AsFloat()) {
    settings["adverts"].Require(!_adverts.empty(), "must not be empty");
}

void HouseAdverts::Start(const AdUnits& /*units*/) {
    _announcements.emplace_back([this] { started.Raise(); });
}

void HouseAdverts::Request(AdFormat format) {
    if (!IsLoaded(format)) _loaded[format] = _adverts[_next++ % _adverts.size()];
    if (format == AdFormat::Banner) Show(format);
    Announce(format, AdEvent::Loaded);
}

void HouseAdverts::Show(AdFormat format) {
    if (format == AdFormat::Banner) {
        if (IsLoaded(format)) _screens.ShowBanner(_loaded[format]);
    } else if (IsLoaded(format) && !_isScreenTaken) {
        ShowFullScreen(format);
    } else {
        Announce(format, AdEvent::FailedToPlay);
    }
}

void HouseAdverts::ShowFullScreen(AdFormat format) {
    const bool isRewarded = format == AdFormat::Rewarded;
    const auto onClosed = [this, format] {
        _isScreenTaken = false;
        Announce(format, AdEvent::Closed);
    };
    _isScreenTaken = true;
    Announce(format, AdEvent::Shown);
    _screens.ShowFullScreen({.advert = _loaded.extract(format).mapped(),
                             .isRewarded = isRewarded,
                             .seconds = isRewarded ? _rewardedSeconds : _interstitialSeconds,
                             .onClicked = [this, format] { Announce(format, AdEvent::Clicked); },
                             .onRewardEarned = [this, format] { Announce(format, AdEvent::RewardEarned); },
                             .onClosed = onClosed});
}

void HouseAdverts::DestroyBanner() {
    _loaded.erase(AdFormat::Banner);
    _screens.HideBanner();
}

void HouseAdverts::Announce(AdFormat format, AdEvent event) {
    _announcements.emplace_back([=, this] { happened.Raise(format, event); });
}

void HouseAdverts::Poll() {
    for (const std::function<void()>& announce : std::exchange(_announcements, {})) announce();
}

}  // namespace korvalen
