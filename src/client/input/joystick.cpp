/*
 * Turns pointer events into a knob offset on a pad that jumps to the finger. A press moves the
 * pad, drags move the knob, and a reset puts both back and reports the stick as up.
 */
#include "client/input/joystick.h"

#include "client/input/game_input.h"
#include "engine/ui/layout/rect.h"

namespace korvalen {

Joystick::Joystick(GameInput& input, ui::Rect& background, ui::Rect& foreground)
    : _gameInput(input),
      _joystickBackground(background),
      _joystickForeground(foreground),
      _startPos(background.AnchoredPosition()) {}

Vec2 Joystick::KnobPosition() const {
    return _joystickForeground.AnchoredPosition();
}

void Joystick::OnPointerDown(const ui::Pointer& pointer) {
    _joystickBackground.SetScreenPosition(pointer.position);
    _isUnderFinger = true;
}

void Joystick::OnDrag(const ui::Pointer& pointer) {
    // A kick-off resets the stick under a finger that may never have lifted.
    if (!_isUnderFinger) OnPointerDown(pointer);
    // The exchange sets the flag as it tests it, so one press reports a single down however many
    // drags follow.
    if (!std::exchange(_dragStarted, true)) _gameInput->OnJoystickDown();

    const Vec2 offset = (pointer.position - _joystickBackground.ScreenPosition()) / _joystickBackground.PixelsPerUnit();
    // At 2 pixels a unit, a finger 400 pixels out is 200 units away and clamps to 150.
    _joystickForeground.SetAnchoredPosition(ClampLength(offset, kMaxDistance));
}

void Joystick::ResetJoystick() {
    _joystickBackground.SetAnchoredPosition(_startPos);
    _joystickForeground.SetAnchoredPosition(Vec2(0));
    _isUnderFinger = _dragStarted = false;
    _gameInput->OnJoystickUp();
}

}  // namespace korvalen
