/*
 * Starts tweens on widget properties through the scene that the widget belongs to. Each function
 * names a getter, a setter and an end value, and Property binds them to the widget and hands them
 * to the scene's tweens. The returned Tween is the one made there.
 */
#include "engine/ui/widget_tweens.h"

#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/rect.h"
#include "engine/ui/widgets/image.h"

namespace korvalen::tween {
namespace {

// The type of the end value decides what is tweened: a float, a Vec2 or a Color. bind_front calls
// through std::invoke, so member functions and lambdas that take the widget's pointer both fit.
template <class Widget, class Value, class Getter, class Setter>
Tween& Property(Widget& widget, Getter get, Setter set, const Value& end, float duration) {
    return widget.GetScene().GetTweens().template To<Value>(widget, std::bind_front(get, &widget),
                                                            std::bind_front(set, &widget), end, duration);
}

// Tweens one coordinate and leaves the other alone. The axis is captured by value because the
// lambdas are called after this function has returned.
Tween& AnchoredAlong(ui::Axis axis, ui::Rect& rect, float end, float duration) {
    const auto get = [axis](const ui::Rect* moved) { return moved->AnchoredPosition()[axis]; };
    const auto set = [axis](ui::Rect* moved, float value) {
        // Reads the position afresh at each step, so tweens of x and y can run on one rect
        // together. If x is set to 50 while the rect is at (10, 20), it goes to (50, 20), and a y
        // changed meanwhile is kept.
        Vec2 position = moved->AnchoredPosition();
        position[axis] = value;
        moved->SetAnchoredPosition(position);
    };
    return Property(rect, get, set, end, duration);
}

}  // namespace

Tween& Fade(ui::Graphic& graphic, float alpha, float duration) {
    return Property(graphic, &ui::Graphic::Alpha, &ui::Graphic::SetAlpha, alpha, duration);
}

Tween& Fade(ui::CanvasGroup& group, float alpha, float duration) {
    return Property(group, &ui::CanvasGroup::Alpha, &ui::CanvasGroup::SetAlpha, alpha, duration);
}

Tween& Tint(ui::Graphic& graphic, const Color& color, float duration) {
    return Property(graphic, &ui::Graphic::GetColor, &ui::Graphic::SetColor, color, duration);
}

Tween& FillAmount(ui::Image& image, float amount, float duration) {
    return Property(image, &ui::Image::FillAmount, &ui::Image::SetFillAmount, amount, duration);
}

// Writes both coordinates at each step, so it would overwrite a tween of x or y that runs on the
// same rect.
Tween& AnchoredPosition(ui::Rect& rect, Vec2 position, float duration) {
    return Property(rect, &ui::Rect::AnchoredPosition, &ui::Rect::SetAnchoredPosition, position, duration);
}

Tween& AnchoredX(ui::Rect& rect, float x, float duration) {
    return AnchoredAlong(ui::kHorizontal, rect, x, duration);
}

Tween& AnchoredY(ui::Rect& rect, float y, float duration) {
    return AnchoredAlong(ui::kVertical, rect, y, duration);
}

Tween& SizeDelta(ui::Rect& rect, Vec2 size, float duration) {
    return Property(rect, &ui::Rect::SizeDelta, &ui::Rect::SetSizeDelta, size, duration);
}

}  // namespace korvalen::tween
