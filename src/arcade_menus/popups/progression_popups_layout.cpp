/*
 * Builds the level-up popup and the two season-pass popups, and leaves in the class's handles the
 * widgets that change later. Their animations are made here too, but stay paused under the ids
 * level_up, season_pass and gift_open until something restarts them by id. Fixed wording comes
 * from Localize keys, while the headings for the level, the season and the item start empty. The
 * buttons call back into the same ProgressionPopups object, so it has to outlive them.
 */
#include <cmath>
#include <numbers>

#include "arcade_menus/menu/canvas.h"
#include "arcade_menus/menu/localized.h"
#include "arcade_menus/menu/menu_manager.h"
#include "client/gui/kit/kit.h"
#include "engine/scene/scene.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "engine/ui/widgets/button.h"

namespace korvalen::arcade {

using namespace kit;

namespace {

constexpr float kPopupWidth = 860;

// A scene's own animation, which waits, paused, for the menu to restart it by its id.
Tween& Authored(Tween& tween, std::string id) {
    // KeepWhenComplete lets a finished tween be restarted by its id the next time its popup opens.
    // Pause keeps it from playing out at build time, while the popup is still closed.
    return tween.SetId(std::move(id)).KeepWhenComplete().Pause();
}

// Grows a widget from nothing with a little overshoot, after a pause.
void AuthorPopUp(SceneObject& object, const Lifetime& owner, std::string id, float delay) {
    // The setter holds the object by reference, so the tween must not outlive it. Both callers
    // pass the same widget as object and as owner for that reason.
    Tweens& tweens = object.GetScene().GetTweens();
    Authored(tweens.FromTo(owner, 0, 1, 0.45F, [&object](float scale) { object.SetLocalScale(scale); })
                 .SetEase(Ease::OutBack)
                 .SetDelay(delay),
             std::move(id));
    // Sets the starting scale directly, so that the widget is out of sight through the delay
    // without relying on the paused tween.
    object.SetLocalScale(0);
}

// The light behind a prize, turning slowly.
Widget<ui::Image> Rays(SceneObject& parent, float diameter) {
    // Only the star picture is returned, so a caller can fade it; the glow, a tenth smaller, keeps
    // its own alpha. The tint's 0.35 is also the end value of the season-pass fades below, so the
    // three numbers belong together.
    const Widget rays = Picture(parent, "", IconAsset("star")).At(kCenter).Size(diameter);
    rays->SetColor(theme::kMain.WithAlpha(0.35F));
    rays.With<Spin>(25.0F);
    Glow(parent, theme::kMain.WithAlpha(0.8F), diameter * 0.9F).At(kCenter);
    return rays;
}

}  // namespace

void ProgressionPopups::BuildProgressionPopups(SceneObject& canvas) {
    Tweens& tweens = canvas.GetScene().GetTweens();

    // Level up
    levelUpHolder = ClosedCanvas(canvas, "levelUpHolder");
    {
        const Widget panel = PopupPanel(Dimmer(levelUpHolder->Object()), kPopupWidth);
        Localize(PanelTitle(panel, "", ""), "level_up_title");
        const Widget stage = Group(panel).Height(380);
        Rays(stage, 400);
        const Widget badge = Patch(stage, "levelUpBadge", theme::kConfirm,
                                   {.radius = ui::kFullyRound,
                                    .gradient = 0.3F,
                                    .lip = 12,
                                    .gloss = 0.3F,
                                    .outline = 8,
                                    .outlineColor = theme::kInk})
                                 .At(kCenter)
                                 .Size(260);
        // The level is not known at build time, so this heading has no key. It is a child of the
        // badge and therefore pops in with it.
        levelUpText = Heading(badge, "levelUpText", "", {130}).Inset(30);
        AuthorPopUp(badge, *badge, "level_up", 0.15F);
        Localize(Paragraph(panel, "", "", {theme::kBodyText}), "level_up_text").FitHeight();
        Localize(Button(panel, "levelUpOkButton", {.caption = kKeyedCaption, .color = theme::kConfirm},
                        [this] { OnCloseLevelUp(); }),
                 "ok_button")
            .Size(380, 150);
    }

    // Season pass: a gift that shakes, bursts and leaves the season's prize behind.
    seasonPassPop = ClosedCanvas(canvas, "seasonPassPop");
    {
        const Widget panel = PopupPanel(Dimmer(seasonPassPop->Object()), kPopupWidth);
        Localize(PanelTitle(panel, "", ""), "season_pass_title");
        _seasonPassText = Heading(panel, "seasonPassText", "", {66}).Height(90);
        const Widget stage = Group(panel, "seasonPassStage").Height(520);
        const Widget rays = Rays(stage, 560);
        // The factor 0.35 makes the fade end at the tint set in Rays instead of full opacity. The
        // no-prize popup uses the same id for its rays and its trophy, so the id alone does not
        // tell the two popups apart.
        Authored(tweens.FromTo(*rays, 0, 1, 0.6F, [&image = *rays](float alpha) { image.SetAlpha(0.35F * alpha); }),
                 "season_pass");

        const Widget gift = Icon(stage, "gift").At(kCenter).Size(300);
        // The animation runs long after this block has ended, so its lambdas take references to
        // the scene object and the image, not to the local widget variable.
        SceneObject& giftObject = gift.Object();
        ui::Image& giftImage = *gift;
        Sequence& open = tweens.NewSequence(*gift);
        open.Append(tweens
                        .FromTo(*gift, 0, 1, 1.2F,
                                [&giftObject](float t) {
                                    constexpr float kShakes = 5;
                                    // Five sine waves whose swing grows with t: at t = 0.85 the
                                    // sine is 1 and the scale is 1 + 0.12 * 0.85, about 1.10. A
                                    // whole number of shakes brings the sine back to 0 at t = 1,
                                    // so the scale ends at 1, just where the burst starts. A
                                    // fractional count would make it jump there.
                                    giftObject.SetLocalScale(
                                        1 + 0.12F * t * std::sin(t * kShakes * 2 * std::numbers::pi_v<float>));
                                })
                        .SetEase(Ease::InQuad));
        open.Append(tweens
                        .FromTo(*gift, 0, 1, 0.5F,
                                [&giftObject, &giftImage](float t) {
                                    // The burst grows from 1 to 1.8 while the alpha falls from 1
                                    // to 0, so the gift is gone at the end and the centre is free
                                    // for the prize.
                                    giftObject.SetLocalScale(1 + 0.8F * t);
                                    giftImage.SetAlpha(1 - t);
                                })
                        .SetEase(Ease::OutCubic));
        // The id goes on the sequence, not on its steps, so a restart plays the shake of 1.2 and
        // then the burst of 0.5 in order.
        Authored(open, "gift_open");

        // It shares the gift's centre and is larger, 460 against 300, so it has to stay hidden
        // until the gift has burst.
        unlockedProductImage = Picture(stage, "unlockedProductImage", IconAsset("gift")).At(kCenter).Size(460).Hidden();
        _seasonItemText = Heading(panel, "seasonItemText", "", {60}).Height(80);

        // The button's place is kept while it waits, so that the panel does not jump when it shows.
        const Widget place = Group(panel).Height(150);
        seasonPassCollectButton = Localize(Button(place, "seasonPassCollectButton",
                                                  {.caption = kKeyedCaption, .icon = "check", .color = theme::kConfirm},
                                                  [this] { OnSeasonPassCollectButtonPressed(); }),
                                           "collect_button")
                                      .At(kCenter)
                                      .Size(440, 150)
                                      .Hidden()
                                      .Object();
    }

    // Season pass without a prize: the new season's colours are the reward.
    seasonPassPopNoCar = ClosedCanvas(canvas, "seasonPassPopNoCar");
    {
        const Widget panel = PopupPanel(Dimmer(seasonPassPopNoCar->Object()), kPopupWidth);
        Localize(PanelTitle(panel, "", ""), "season_pass_title");
        _seasonPassNoCarText = Heading(panel, "seasonPassNoCarText", "", {66}).Height(90);
        const Widget stage = Group(panel).Height(380);
        const Widget rays = Rays(stage, 420);
        Authored(tweens.FromTo(*rays, 0, 1, 0.6F, [&image = *rays](float alpha) { image.SetAlpha(0.35F * alpha); }),
                 "season_pass");
        const Widget trophy = Icon(stage, "trophy").At(kCenter).Size(280);
        AuthorPopUp(trophy, *trophy, "season_pass", 0.1F);
        Localize(Paragraph(panel, "", "", {theme::kBodyText}), "season_pass_no_car_text").FitHeight();
        Localize(Button(panel, "seasonPassNoCarOkButton", {.caption = kKeyedCaption, .color = theme::kConfirm},
                        [this] { OnSeasonPassNoCarOKButtonPressed(); }),
                 "ok_button")
            .Size(380, 150);
    }
}

}  // namespace korvalen::arcade
