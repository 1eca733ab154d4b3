#pragma once

#include <optional>

#include "engine/input/input_state.h"

namespace korvalen::arcade {

// The first finger, or the mouse, in this frame. A quick tap is pressed and released in the same one.
struct PrimaryPointer {
    std::optional<PointerId> held;
    Vec2 position{0};  // pixels
    bool wasPressed = false;
    bool wasReleased = false;

    void Follow(const InputState& input);
};

// Reads drags and taps as steering and as requests for a dash.
class TouchControl {
public:
    // With `dashOnRelease` every release asks for a dash, and without it a double tap does.
    void Update(const PrimaryPointer& pointer, Vec2 screenPixels, bool dashOnRelease, float deltaTime);

    bool IsSteering() const { return _touchBegan; }
    Vec2 Direction() const { return ClampLength(_endVector - _beginVector, 1); }

    // A request stands until it is answered.
    bool WantsDash() const { return _buttonRelease; }
    void AnswerDash();

private:
    void Hold(const PrimaryPointer& pointer, Vec2 screenPixels);

    bool _beginDragging = false;
    bool _touchBegan = false;
    bool _buttonRelease = false;
    Vec2 _beginVector{0};
    Vec2 _endVector{0};
    Vec2 _pressPoint{0};  // from 0 to 1 across the screen
    int _tapCount = 0;
    float _tapTimer = 0;
};

}  // namespace korvalen::arcade
