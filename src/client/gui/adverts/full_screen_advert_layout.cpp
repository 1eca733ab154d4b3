/*
 * Builds the advert's screen in one pass: poster and countdown go on a backdrop, then the tag and
 * the two buttons. The poster takes its words, art and tap action from _showing, whose isRewarded
 * picks the captions, the icon and whether the close button is there from the start. BuildLayout
 * fills the handles to the parts that change later, so it has to run before they are used.
 */
#include "client/gui/adverts/full_screen_advert.h"
#include "client/gui/general/logo.h"
#include "client/gui/kit/kit.h"

namespace korvalen {

using namespace kit;

namespace {

// The countdown plate and the continue button share this height and the same place at the bottom,
// and the poster's inset is derived from it.
constexpr float kFooterHeight = 190;

// The advert's model or icon, in a ring of turning stars.
void Showpiece(SceneObject& parent, const HouseAdvert& advert, float size) {
    constexpr int kStars = 8;
    const Widget stage = Group(parent).Size(size);
    Glow(stage, advert.color, size * 1.5F).At(kCenter);
    Patch(stage, "", advert.color,
          {.radius = ui::kFullyRound, .gradient = 0.3F, .outline = 12, .outlineColor = theme::kInk})
        .At(kCenter)
        .Size(size * 0.78F);
    Glow(stage, kWhite.WithAlpha(0.55F), size * 0.7F).At(kCenter);

    // The stars sit in a group of their own so that Spin turns the ring and leaves the disc and
    // the model still.
    const Widget stars = Group(stage).With<Spin>(-9.0F);
    for (int star = 0; star < kStars; ++star) {
        const float angle = glm::radians(360.0F * static_cast<float>(star) / kStars);
        // Eight stars stand 45 degrees apart. At size 1000 their centres are 460 from the middle
        // and the large ones are 100 wide, so they reach in to 410 and clear the disc, whose
        // radius is 390.
        const Vec2 place = Vec2(glm::cos(angle), glm::sin(angle)) * size * 0.46F;
        Icon(stars, "star").At(kCenter, place).Size(size * (star % 2 == 0 ? 0.1F : 0.06F));
    }

    // PopIn sits on this group and Pulse on a child of it, so the two never work on the same
    // object.
    const Widget piece = Group(stage).With<PopIn>(0.1F);
    // A model wins over the icon, which is used only when the advert names no model.
    if (advert.model.empty()) {
        Picture(piece, "", advert.icon).At(kCenter).Size(size * 0.55F).With<Pulse>();
    } else {
        ShowModelPortrait(*Group(Group(piece).With<Pulse>()).With<ui::Image>(), advert.model, 2);
    }
}

}  // namespace

void FullScreenAdvert::BuildLayout(bool isPortrait) {
    const Widget backdrop = Backdrop(Object());
    BuildPoster(backdrop, isPortrait);
    BuildCountdown(backdrop);

    const Widget tag = Well(backdrop).At(kTopLeft, {theme::kMargin, -theme::kMargin}).Size(400, 90);
    Label(tag, "", "Advertisement", {theme::kSmallText, Align::Center, theme::kMutedText});

    const auto close = [this] { Close(); };
    _closeButton =
        Button(backdrop, "advertCloseButton", {.icon = "close", .color = theme::kCancel, .isRound = true}, close)
            .At(kTopRight, Vec2(-theme::kMargin))
            .Size(140);
    // An interstitial starts without this button.
    _closeButton->SetActive(_showing.isRewarded);

    const ButtonLook look{.caption = _showing.isRewarded ? "Collect" : "Continue",
                          .icon = _showing.isRewarded ? "gift" : "play",
                          .color = theme::kMain,
                          .textSize = 76};
    // Hidden at first, because the countdown plate occupies the same spot.
    _continueButton = Button(backdrop, "advertContinueButton", look, close)
                          .At(kBottom, {0, theme::kMargin})
                          .Size(680, kFooterHeight)
                          .Hidden()
                          .With<PopIn>();
}

void FullScreenAdvert::BuildPoster(SceneObject& backdrop, bool isPortrait) {
    const HouseAdvert& advert = _showing.advert;
    // The bottom inset leaves room for the footer and a margin on either side of it, so a tap on
    // the continue button does not land on the poster.
    const Widget poster = Group(backdrop, "advertPoster").Inset({0, 170, 0, kFooterHeight + 2 * theme::kMargin});
    Tappable(poster, _showing.onClicked);
    // Portrait stacks the showpiece above the words. Landscape sets them side by side, 1000 + 110
    // + 1230 = 2340 units wide.
    isPortrait ? Column(poster, {.spacing = 30}) : Row(poster, {.spacing = 110});
    Showpiece(poster, advert, isPortrait ? 760 : 1000);

    // One factor shrinks the words together for portrait: the headline goes from 150 to 117 and
    // the column from 1230 to about 959.
    const float scale = isPortrait ? 0.78F : 1;
    const Widget words = Column(Group(poster), {.spacing = 44 * scale}).Width(1230 * scale).FitHeight();
    Logo(words, 96 * scale);
    Heading(words, "advertHeadline", advert.headline, {150 * scale, Align::Center, theme::kMain}).Height(200 * scale);
    Paragraph(words, "", advert.text, {72 * scale}).FitHeight();
}

void FullScreenAdvert::BuildCountdown(SceneObject& backdrop) {
    const Widget plate = Row(Panel(backdrop), {.padding = {28, 20, 48, 20}})
                             .At(kBottom, {0, theme::kMargin})
                             .Height(kFooterHeight)
                             .FitWidth();
    _countdown = plate;

    // The plate is 190 high with 20 of padding above and below, which leaves 150 for this dial of
    // 146.
    const Widget dial = Group(plate).Size(146);
    _countdownRing = RingGauge(dial, "advertRing", theme::kMain, 16);
    _countdownText = Heading(dial, "advertCountdown", "", {68});
    Label(plate, "", _showing.isRewarded ? "Watch for your reward" : "Back in a moment").FitWidth();
}

}  // namespace korvalen
