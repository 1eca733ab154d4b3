#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "sim/config/input.h"

namespace korvalen {

class GameContext;
class Joystick;

// Turns the stick, the buttons and the keys into the input of a tick. Pushing the stick up drives away from the camera.
class GameInput final : public Component {
public:
    void SetContext(GameContext& context);
    void ClearContext();

    // Every frame. Escape quits the game.
    void Tick();

    // The controls for the player whom they drive; nothing pressed for anyone else.
    sim::Input PollInput(int player);
    sim::Input GetInput();

    void OnDashButtonPressed() { _pending.Dash = true; }
    void OnNitroButtonPressedDown() { _nitroButtonPressedDown = true; }
    void OnNitroButtonPressedUp() { _nitroButtonPressedDown = false; }
    void OnJoystickDown();
    void OnJoystickUp() { _joystickPressedUp = true; }

    // Each goes out once, with the next input.
    void RequestSkipReplay() { _pending.SkipReplay = true; }
    void RequestRematch() { _pending.Rematch = true; }

    // Counterclockwise, in degrees.
    static Vec2 Rotate(Vec2 vector, float angle);

    Handle<Joystick> joystick;

private:
    void NoteKeyPresses();
    Vec2 Steering() const;

    Handle<GameContext> _gameContext;
    sim::Input _pending;  // presses that no poll has taken yet
    bool _dashKeyPressed = false;
    int64_t _keysNotedInFrame = -1;
    bool _nitroButtonPressedDown = false;
    bool _joystickPressedDown = false;
    bool _joystickPressedUp = false;
    bool _isMoving = false;
    Vec2 _startPosition{0};  // of the knob, when the drag was picked up
};

}  // namespace korvalen
