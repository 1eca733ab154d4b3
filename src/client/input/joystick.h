#pragma once

#include "engine/ui/pointer_handler.h"

namespace korvalen {

class GameInput;

// The on-screen stick. It comes to wherever a finger lands on its rectangle, and goes back when the finger lifts.
class Joystick final : public ui::PointerHandler {
public:
    // How far the knob may leave the middle of the pad, in canvas units.
    static constexpr float kMaxDistance = 150;

    // The pad rests where it is now, and the knob is its child.
    Joystick(GameInput& input, ui::Rect& background, ui::Rect& foreground);

    // From the middle of the pad.
    Vec2 KnobPosition() const;

    void ResetJoystick();

    void OnPointerDown(const ui::Pointer& pointer) override;
    void OnDrag(const ui::Pointer& pointer) override;
    void OnPointerUp(const ui::Pointer&) override { ResetJoystick(); }

private:
    Handle<GameInput> _gameInput;
    ui::Rect& _joystickBackground;
    ui::Rect& _joystickForeground;
    Vec2 _startPos;
    bool _isUnderFinger = false;
    bool _dragStarted = false;
};

}  // namespace korvalen
