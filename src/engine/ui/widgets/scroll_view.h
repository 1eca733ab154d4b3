#pragma once

#include "engine/ui/layout/rect.h"
#include "engine/ui/pointer_handler.h"

namespace korvalen::ui {

// Lets fingers and the wheel move a child that is longer than its rectangle. The content coasts when it is flung and
// springs back from beyond its ends. Pair it with a Mask.
//
// The content hangs from the top, or starts at the left. Its anchored position is all the state there is, so setting or
// tweening that scrolls: y grows as a list scrolls down, x falls as it scrolls right.
class ScrollView final : public PointerHandler {
public:
    ScrollView(Axis axis, Rect& content);

    Rect& Content() const { return _content; }

    // How far it has been scrolled, from 0 to MaxOffset.
    float Offset() const { return Along(_content.AnchoredPosition()); }
    float MaxOffset() const;
    void ScrollTo(float offset);

    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    bool TakesDrag(Vec2 direction) const override;
    bool OnWheel(float notches) override;

private:
    void OnDisable() override { _speed = 0; }
    void LateUpdate() override;
    void Coast(float seconds);
    void SetOffset(float offset);
    float Along(Vec2 way) const { return _axis == kVertical ? way.y : -way.x; }
    float Overshoot() const { return Offset() - std::clamp(Offset(), 0.0F, MaxOffset()); }

    Axis _axis;
    Rect& _content;
    bool _isHeld = false;
    float _draggedThisFrame = 0;
    float _speed = 0;
};

}  // namespace korvalen::ui
