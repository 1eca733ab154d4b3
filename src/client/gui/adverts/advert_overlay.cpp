/*
 * Shows adverts on canvases that it creates below its own object. Only the banner's canvas is
 * remembered, for HideBanner to remove; a full-screen advert destroys its own canvas when it
 * closes.
 */
#include "client/gui/adverts/advert_overlay.h"

#include "client/gui/adverts/full_screen_advert.h"
#include "client/gui/kit/kit.h"

namespace korvalen {

using namespace kit;

namespace {

constexpr int kBannerOrder = 900;
constexpr int kFullScreenOrder = 901;

void BuildBanner(SceneObject& canvas, const HouseAdvert& advert) {
    const Widget strip = RaisedPanel(canvas, "", advert.color).At(kBottom, {0, 8}).Size(1040, 140).BlockPointer();
    Picture(strip, "", advert.icon).At(kLeft, {26, 0}).Size(104);
    // The inset of 152 clears the icon, which ends at 26 + 104 = 130.
    Heading(strip, "", advert.headline, {52, Align::Start}).Inset({152, 10, 110, 66});
    Label(strip, "", advert.text, {32, Align::Start}).Inset({152, 76, 24, 18});
    Label(strip, "", "AD", {28}).At(kTopRight, {-16, -10}).Size(60, 40);
}

}  // namespace

void AdvertOverlay::ShowFullScreen(Showing showing) {
    const bool isPortrait = _scaling.referenceSize.y > _scaling.referenceSize.x;
    AddCanvas("advert", kFullScreenOrder,
              [&](SceneObject& canvas) { canvas.Add<FullScreenAdvert>(std::move(showing)).BuildLayout(isPortrait); });
}

void AdvertOverlay::ShowBanner(const HouseAdvert& advert) {
    // The old banner goes first, since _banner can hold just one and the old canvas would be out
    // of reach.
    HideBanner();
    _banner = AddCanvas("advertBanner", kBannerOrder, [&](SceneObject& canvas) { BuildBanner(canvas, advert); });
}

void AdvertOverlay::HideBanner() {
    if (_banner) _banner->Destroy();
}

SceneObject& AdvertOverlay::AddCanvas(std::string name, int sortOrder, const Template& build) {
    return Object().Instantiate(std::move(name), [&](SceneObject& canvas) {
        // The canvas component comes before the content, so `build` fills an object that is
        // already a canvas.
        AsWidget(canvas).With<ui::Canvas>(_scaling, sortOrder);
        build(canvas);
    });
}

}  // namespace korvalen
