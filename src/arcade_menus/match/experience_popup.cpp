/*
 * Builds a heading on the canvas, places it over a screen point and hands it to three tweens that
 * run side by side, for scale, height and alpha. The fade destroys the object at its end, so the
 * caller has nothing to keep.
 */
#include "arcade_menus/match/experience_popup.h"

#include <string>

#include "client/gui/kit/kit.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/widget_tweens.h"

namespace korvalen::arcade {

namespace {

// In canvas units, which are pixels of the 1080 x 1920 screen that the mode is drawn for.
constexpr float kAboveCar = 100;
constexpr float kRise = 140;
constexpr float kTextSize = 96;

constexpr float kPopSeconds = 0.25F;
constexpr float kRiseSeconds = 1;
// The delay and the fade add up to the 1 second of the rise, so the text is gone just as it stops
// climbing.
constexpr float kFadeDelay = 0.55F;
constexpr float kFadeSeconds = 0.45F;

}  // namespace

void ShowExperiencePopup(SceneObject& inGameCanvas, int gained, Vec2 carOnScreen) {
    using namespace kit;
    const Widget text =
        Heading(inGameCanvas, "plusOne", "+" + std::to_string(gained), {kTextSize, Align::Center, theme::kMain})
            .At(kBottomLeft)
            .Pivot(kBottom)
            .Size(400, 140)
            .IgnoreLayout();
    ui::Rect& rect = text.GetRect();
    rect.SetScreenPosition(carOnScreen + Vec2(0, kAboveCar * ui::RectOf(inGameCanvas).PixelsPerUnit()));

    SceneObject& object = text.Object();
    object.SetLocalScale(0.5F);
    tween::Scale(object, 1, kPopSeconds).SetEase(Ease::OutBack);
    // The target is absolute, so it must be read after the text has been placed.
    tween::AnchoredY(rect, rect.AnchoredPosition().y + kRise, kRiseSeconds).SetEase(Ease::OutCubic);
    tween::Fade(*text, 0, kFadeSeconds).SetDelay(kFadeDelay).SetEase(Ease::InQuad).OnComplete([&object] {
        object.Destroy();
    });
}

}  // namespace korvalen::arcade
