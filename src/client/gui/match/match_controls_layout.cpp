/*
 * Builds the widgets that MatchControls drives: a joystick on the left, and on the right two round
 * buttons, each inside a holder with a ring gauge. The handles stored here are what Build
 * subscribes to and what the fill setters change, so all of them must be set before BuildLayout
 * returns.
 */
#include "client/gui/kit/kit.h"
#include "client/gui/match/match_controls.h"
#include "client/input/joystick.h"
#include "client/input/joystick_button.h"

namespace korvalen {

using namespace kit;

namespace {

constexpr Color kNitroGlow = Color::Rgb(0x7DF3FF);

Widget<ui::Button> ActionButton(SceneObject& holder, std::string name, std::string icon, const Color& color,
                                std::string key) {
    // The inset leaves a rim of 36 for the ring gauge: a holder of 370 gets a button of 298.
    const Widget button =
        Button(holder, std::move(name), {.icon = std::move(icon), .color = color, .isRound = true}).Inset(36);
    // The key cap belongs to the holder rather than the button, and sits at its lower right
    // corner.
    const Widget keyCap =
        Patch(holder, "", kWhite, {.radius = 16, .lip = 7, .outline = 5, .outlineColor = theme::kInk});
    Label(keyCap.At(kBottomRight, {-6, 6}).Size(78), "", std::move(key), {.size = 46, .color = theme::kInk})
        .Inset({0, 0, 0, 7});
    return button;
}

}  // namespace

void MatchControls::BuildLayout() {
    const Widget area = Group(Object(), "joystick");
    const Widget pad = Patch(area, "joystickBackground", theme::kInk.WithAlpha(0.28F),
                             {.radius = ui::kFullyRound, .outline = 7, .outlineColor = kWhite.WithAlpha(0.7F)});
    const Widget knob = Patch(pad, "joystickForeground", kWhite.WithAlpha(0.92F),
                              {.radius = ui::kFullyRound, .gradient = 0.15F, .lip = 9});
    // With the pivot in the centre, the position names the middle of the pad, which spans 150 to
    // 510 across and 130 to 490 up.
    pad.At(kBottomLeft, {330, 310}).Size(360).Pivot(kCenter);
    knob.At(kCenter).Size(160);
    _joystick = area.With<Joystick>(*_input, pad.GetRect(), knob.GetRect());

    const Widget buttons = Group(Object(), "gameplayButtons_Panel");
    // Measured from the right edge, dash covers 85 to 455 and nitro 490 to 770, which leaves a gap
    // of 35 between the holders.
    const Widget dash = Group(buttons, "_dashHolder").At(kBottomRight, {-270, 270}).Size(370).Pivot(kCenter);
    const Widget nitro = Group(buttons, "_nitroHolder").At(kBottomRight, {-630, 200}).Size(280).Pivot(kCenter);
    _gameplayButtons_Panel = buttons;
    _dashHolder = dash.With<JoystickButton>();
    _dashFiller = RingGauge(dash, "dashfiller", theme::kMain, 20);
    _dashButton = ActionButton(dash, "dashButton", "dash", theme::kCancel, "B");
    _nitroHolder = nitro.With<JoystickButton>();
    _nitroFiller = RingGauge(nitro, "nitrofiller", kNitroGlow, 20);
    _nitroButton = ActionButton(nitro, "nitroButton", "nitro", theme::kNeutral, "N");
}

}  // namespace korvalen
