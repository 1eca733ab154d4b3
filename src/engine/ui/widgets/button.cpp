#include "engine/ui/widgets/button.h"

#include "engine/ui/display_list.h"
#include "engine/ui/paint/shape_painter.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"

namespace korvalen::ui {
namespace {

// A button with no lip to sink into shrinks by this much on each side, within reason.
constexpr float kPressedInset = 7;
constexpr float kSmallestPressedScale = 0.9F;

// A button that locks itself for a moment against a second click would otherwise flicker.
constexpr double kColorKeptAfterClick = 0.3;

Placement SunkPose(const SceneObject& object, const Box& box) {
    const Image* face = object.Get<Image>();
    if (face && face->GetShape().lip > 0) return {.origin = {0, -face->GetShape().lip * kSinkIntoLip}};
    const float longerSide = std::max({box.Size().x, box.Size().y, 1.0F});
    const float scale = std::max(1 - 2 * kPressedInset / longerSide, kSmallestPressedScale);
    return {{scale, 0}, {0, scale}, box.Center() * (1 - scale)};
}

}  // namespace

Image& Button::GetImage() const {
    return *Handle(Object().GetInChildren<Image>());
}

Text& Button::Caption() const {
    return *Handle(Object().GetInChildren<Text>());
}

void Button::OnPointerDown(const Pointer&) {
    _isPressed = true;
    onPress.Raise();
}

void Button::OnPointerUp(const Pointer&) {
    _isPressed = false;
    onRelease.Raise();
}

void Button::OnClick() {
    _clickTime = Time().unscaledTime;
    onClick.Raise();
}

void Button::Adjust(Surroundings& surroundings, const Box& box) const {
    const bool wasJustClicked = _clickTime && Time().unscaledTime - *_clickTime < kColorKeptAfterClick;
    if (!IsInteractable() && !wasJustClicked) surroundings.brush.grey = 1;
    if (!_isPressed || !sinks) return;
    surroundings.brush.pressed = 1;
    surroundings.brush.toScreen = surroundings.brush.toScreen * SunkPose(Object(), box);
}

}  // namespace korvalen::ui
