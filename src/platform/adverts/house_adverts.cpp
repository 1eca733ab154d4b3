/*
 * Plays the part of an advert service with adverts read from a data file. Request fills the slot
 * of a format, showing a full-screen advert empties it, and the screen's callbacks report what
 * follows. Events are queued and raised only by Poll, so none comes from within a call.
 */
#include "platform/adverts/house_adverts.h"

#include <utility>

#include "base/asset_store.h"

namespace korvalen {

namespace {

HouseAdvert ReadAdvert(const DataNode& node, const AssetStore& assets) {
    const auto assetName = [&](const DataNode& field) {
        field.Require(assets.Has(field.AsString()), "is not an asset");
        return field.AsString();
    };
    return {.headline = node["headline"].AsString(),
            .text = node["text"].AsString(),
            .icon = assetName(node["icon"]),
            .model = node.Has("model") ? assetName(node["model"]) : "",
            .color = node["color"].As<Color>()};
}

}  // namespace

HouseAdverts::HouseAdverts(const AssetStore& assets, AdvertScreens& screens) : _screens(screens) {
    constexpr int kLongestSeconds = 60;
    const DataNode settings = assets.ReadData("services/house_adverts.json");
    _interstitialSeconds = settings["interstitialSeconds"].AsInt(1, kLongestSeconds);
    _rewardedSeconds = settings["rewardedSeconds"].AsInt(1, kLongestSeconds);
    for (const DataNode& advert : settings["adverts"].Elements()) _adverts.push_back(ReadAdvert(advert, assets));
    // Request takes a remainder by the number of adverts, which must not be zero.
    settings["adverts"].Require(!_adverts.empty(), "must not be empty");
}

void HouseAdverts::Start(const AdUnits& /*units*/) {
    _announcements.emplace_back([this] { started.Raise(); });
}

void HouseAdverts::Request(AdFormat format) {
    // A format that is still loaded keeps its advert and uses up no turn. With three adverts, the
    // fourth handed out is the first again.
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
        // Either nothing is loaded or a full-screen advert is still open. In the second case the
        // loaded advert is kept for a later Show.
        Announce(format, AdEvent::FailedToPlay);
    }
}

void HouseAdverts::ShowFullScreen(AdFormat format) {
    const bool isRewarded = format == AdFormat::Rewarded;
    const auto onClosed = [this, format] {
        _isScreenTaken = false;
        Announce(format, AdEvent::Closed);
    };
    // Set before the screen is called, so that a showing that closes at once does not leave it
    // taken.
    _isScreenTaken = true;
    Announce(format, AdEvent::Shown);
    _screens.ShowFullScreen({.advert = _loaded.extract(format).mapped(),
                             .isRewarded = isRewarded,
                             .seconds = static_cast<float>(isRewarded ? _rewardedSeconds : _interstitialSeconds),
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
    // The queue is emptied before any handler runs, since a handler may call Request or Show and
    // so add to it. What it adds waits for the next Poll.
    for (const std::function<void()>& announce : std::exchange(_announcements, {})) announce();
}

}  // namespace korvalen
