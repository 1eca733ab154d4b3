#pragma once

#include "engine/math/color.h"
#include "engine/tween/tweens.h"

namespace korvalen::ui {
class CanvasGroup;
class Graphic;
class Image;
class Rect;
}  // namespace korvalen::ui

// Tweens of widgets, each owned by the component that it changes.
namespace korvalen::tween {

Tween& Fade(ui::Graphic& graphic, float alpha, float duration);
Tween& Fade(ui::CanvasGroup& group, float alpha, float duration);
Tween& Tint(ui::Graphic& graphic, const Color& color, float duration);
Tween& FillAmount(ui::Image& image, float amount, float duration);

Tween& AnchoredPosition(ui::Rect& rect, Vec2 position, float duration);
Tween& AnchoredX(ui::Rect& rect, float x, float duration);
Tween& AnchoredY(ui::Rect& rect, float y, float duration);
Tween& SizeDelta(ui::Rect& rect, Vec2 size, float duration);

}  // namespace korvalen::tween
