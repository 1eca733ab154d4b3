/*
 * Turns drags, wheel notches and leftover speed into an offset along one axis, and writes it to
 * the content's anchored position through SetOffset. While the view is held, LateUpdate measures
 * the speed of the drag; after the release, Coast spends that speed and pulls back any overshoot.
 */
#include "engine/ui/widgets/scroll_view.h"

#include "engine/math/scalar.h"

namespace korvalen::ui {
namespace {

// Time constants, in seconds.
constexpr float kSpeedSmoothing = 0.04F;
constexpr float kCoasting = 0.35F;
constexpr float kBraking = 0.025F;
constexpr float kSpringBack = 0.08F;

// In units, and units a second.
constexpr float kWheelStep = 220;
constexpr float kAtRest = 0.5F;
constexpr float kSlowest = 20;

constexpr float kGiveBeyondEnd = 0.35F;

}  // namespace

ScrollView::ScrollView(Axis axis, Rect& content) : _axis(axis), _content(content) {
    // Pins the content to the top or the left edge, so that an anchored position of 0 is the start
    // of the list.
    content.anchorMin[axis] = content.anchorMax[axis] = content.pivot[axis] = axis == kVertical ? 1 : 0;
    (axis == kVertical ? content.fitsHeight : content.fitsWidth) = true;
}

float ScrollView::MaxOffset() const {
    return std::max(_content.Size()[_axis] - GetRect().Size()[_axis], 0.0F);
}

void ScrollView::ScrollTo(float offset) {
    _speed = 0;
    SetOffset(std::clamp(offset, 0.0F, MaxOffset()));
}

void ScrollView::OnPointerDown(const Pointer&) {
    _isHeld = true;
    _speed = 0;
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const float distance = Along(pointer.delta) / GetRect().PixelsPerUnit();
    // A scale of zero would give an infinite distance or none at all, and the offset, once not a
    // number, would stay so.
    if (!std::isfinite(distance)) return;
    _draggedThisFrame += distance;
    // Overshoot and distance have the same sign when the drag leads further out. At 20 beyond the
    // end, 10 more move the content by 3.5, while 10 back move it by the full 10.
    SetOffset(Offset() + distance * (Overshoot() * distance > 0 ? kGiveBeyondEnd : 1));
}

void ScrollView::OnPointerUp(const Pointer&) {
    _isHeld = false;
}

bool ScrollView::TakesDrag(Vec2 direction) const {
    return IsInteractable() && MaxOffset() > 0 && std::abs(direction[_axis]) >= std::abs(direction[1 - _axis]);
}

bool ScrollView::OnWheel(float notches) {
    if (!IsInteractable() || MaxOffset() <= 0) return false;
    ScrollTo(Offset() - notches * kWheelStep);
    return true;
}

void ScrollView::LateUpdate() {
    const float seconds = Time().unscaledDeltaTime;
    // Emptied ahead of the early return, so that a drag in a frame without time does not count
    // towards a later speed.
    const float dragged = std::exchange(_draggedThisFrame, 0.0F);
    if (seconds <= 0) return;
    if (_isHeld) {
        // Frames without a drag feed in zero, so a finger that rests before it lifts loses its
        // fling.
        _speed = Lerp(_speed, dragged / seconds, Damping(kSpeedSmoothing, seconds));
    } else if (_speed != 0 || Offset() != 0) {
        Coast(seconds);
    }
}

void ScrollView::Coast(float seconds) {
    const float overshoot = Overshoot();
    const float drag = overshoot == 0 ? kCoasting : kBraking;
    const float slowing = Damping(drag, seconds);
    // Less than half a unit out, the whole overshoot goes in one step, which ends the approach
    // exactly at the edge.
    const float spring = std::abs(overshoot) < kAtRest ? 1 : Damping(kSpringBack, seconds);
    // Each step travels the time constant times the speed that it loses, so a fling of 1000 units
    // a second coasts for nearly 350 units at any frame rate.
    SetOffset(Offset() + _speed * drag * slowing - overshoot * spring);
    _speed = std::abs(_speed) < kSlowest ? 0 : _speed * (1 - slowing);
}

void ScrollView::SetOffset(float offset) {
    Vec2 position = _content.AnchoredPosition();
    position[_axis] = _axis == kVertical ? offset : -offset;
    _content.SetAnchoredPosition(position);
}

}  // namespace korvalen::ui
