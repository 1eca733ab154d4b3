/*
 * Makes the kit's image widgets, from asset files through Picture and from painted shapes through
 * Patch. The two gauges lay a coloured fill over a dark track and return the track's object
 * together with the fill's image: placing the widget moves both, while SetFillAmount reaches the
 * fill alone.
 */
#include "client/gui/kit/pictures.h"

#include "client/gui/kit/motion.h"

namespace korvalen::kit {

std::string IconAsset(std::string_view icon) {
    return "icons/" + std::string(icon) + ".svg";
}

Widget<ui::Image> Picture(SceneObject& parent, std::string name, std::string asset) {
    const Widget picture = Group(parent, std::move(name)).With<ui::Image>();
    picture->SetPicture(std::move(asset));
    return picture;
}

Widget<ui::Image> Icon(SceneObject& parent, std::string_view icon) {
    return Picture(parent, "", IconAsset(icon));
}

Widget<ui::Image> Patch(SceneObject& parent, std::string name, const Color& color, const ui::Shape& shape) {
    const Widget patch = Group(parent, std::move(name)).With<ui::Image>();
    patch->SetShape(shape);
    patch->SetColor(color);
    return patch;
}

Widget<ui::Image> Glow(SceneObject& parent, const Color& color, float diameter) {
    // The softness equals the radius, so the blur runs from the rim to the centre: a diameter of
    // 200 fades over 100.
    return Patch(parent, "", color, {.radius = ui::kFullyRound, .softness = diameter / 2}).Size(diameter);
}

Widget<ui::Image> ProgressBar(SceneObject& parent, std::string name, const Color& color) {
    const Widget track = Patch(parent, "", theme::kInk, {.radius = ui::kFullyRound});
    const Widget fill =
        Patch(track, std::move(name), color, {.radius = ui::kFullyRound, .gradient = 0.3F, .gloss = 0.25F}).Inset(6);
    // Painted full unless told otherwise, so it is emptied until the screen sets an amount.
    fill->SetFillAmount(0);
    return {track, *fill};
}

Widget<ui::Image> RingGauge(SceneObject& parent, std::string name, const Color& color, float thickness) {
    constexpr float kRim = 5;
    // The track is one rim thicker on both sides and the fill is inset by one rim. A thickness of
    // 20 thus lies in a ring of 30, with 5 of the track showing inside and outside.
    const Widget track =
        Patch(parent, "", theme::kInk.WithAlpha(0.65F), {.radius = ui::kFullyRound, .thickness = thickness + 2 * kRim});
    const Widget fill =
        Patch(track, std::move(name), color, {.radius = ui::kFullyRound, .thickness = thickness}).Inset(kRim);
    fill->SetFillDirection(ui::Fill::Direction::Clockwise);
    fill->SetFillAmount(0);
    return {track, *fill};
}

Widget<ui::Image> Spinner(SceneObject& parent) {
    const Widget spinner = Icon(parent, "spinner");
    // Clockwise, with a full turn every 1.2 seconds.
    spinner.With<Spin>(-300.0F);
    return spinner;
}

}  // namespace korvalen::kit
