#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key.h"
#include "engine/math/vector.h"

namespace korvalen {

// One finger, or the mouse.
using PointerId = int64_t;
constexpr PointerId kMousePointer = -1;

// Positions are in pixels from the screen's lower left corner.
struct PointerEvent {
    enum class Phase { Down, Move, Up, Cancel };

    PointerId id = kMousePointer;
    Phase phase = Phase::Down;
    Vec2 position{0};
};

struct WheelEvent {
    Vec2 position{0};
    float notches = 0;  // positive away from the player
};

// A step of typing: some text, or else a key, which repeats while it is held.
struct Keystroke {
    std::string text;
    Key key = Key::Count;
    bool withControl = false;
};

// The keyboard and the pointers in the current frame; a service of the scene. Main thread only.
// The loop calls BeginFrame and then reports what happened since the last frame.
class InputState {
public:
    // While a text field has the keyboard, the game sees no keys.
    bool WasPressed(Key key) const { return !_isTyping && _pressed[Index(key)]; }
    bool IsHeld(Key key) const { return !_isTyping && _held[Index(key)]; }

    // Whether the first finger, or the mouse, went down in this frame, wherever that was.
    bool WasTapped() const { return _wasTapped; }
    bool IsTouched() const { return !_pointers.empty(); }

    // In the order in which they happened.
    const std::vector<PointerEvent>& PointerEvents() const { return _pointerEvents; }
    const std::vector<WheelEvent>& WheelEvents() const { return _wheelEvents; }
    const std::vector<Keystroke>& Keystrokes() const { return _keystrokes; }

    bool IsTyping() const { return _isTyping; }
    void SetTyping(bool isTyping) { _isTyping = isTyping; }

    void BeginFrame();
    void PressKey(Key key);  // again for each repeat
    void ReleaseKey(Key key);
    void Type(std::string_view text);
    void PressPointer(PointerId id, Vec2 position);
    void MovePointer(PointerId id, Vec2 position);  // ignored unless it is down
    void ReleasePointer(PointerId id, Vec2 position);
    void TurnWheel(Vec2 position, float notches);

    // Lets go of everything without completing a tap, as when the window loses the focus.
    void ReleaseAll();

private:
    using Keys = std::bitset<static_cast<size_t>(Key::Count)>;

    static size_t Index(Key key) { return static_cast<size_t>(key); }

    Keys _held;
    Keys _pressed;
    bool _wasTapped = false;
    bool _isTyping = false;
    std::vector<PointerId> _pointers;
    std::vector<PointerEvent> _pointerEvents;
    std::vector<WheelEvent> _wheelEvents;
    std::vector<Keystroke> _keystrokes;
};

}  // namespace korvalen
