/*
 * Gathers what happened to the keys and pointers during one frame. The event lists and one-frame
 * flags are emptied by BeginFrame, while the held keys and the list of pointers that are down
 * carry over. That list decides whether a later move or release counts.
 */
#include "engine/input/input_state.h"

#include <algorithm>

namespace korvalen {

void InputState::BeginFrame() {
    _pressed.reset();
    _wasTapped = false;
    _pointerEvents.clear();
    _wheelEvents.clear();
    _keystrokes.clear();
}

void InputState::PressKey(Key key) {
    // A repeat finds the key already held, so it adds a keystroke but no second press.
    if (!_held[Index(key)] && !_isTyping) _pressed.set(Index(key));
    _held.set(Index(key));
    _keystrokes.push_back({.key = key, .withControl = _held[Index(Key::Control)]});
}

void InputState::ReleaseKey(Key key) {
    _held.reset(Index(key));
}

void InputState::Type(std::string_view text) {
    _keystrokes.push_back({.text = std::string(text)});
}

void InputState::PressPointer(PointerId id, Vec2 position) {
    // A second press of a pointer that is still down first cancels the old one, so no id has two
    // open presses.
    if (std::erase(_pointers, id) != 0) _pointerEvents.push_back({id, PointerEvent::Phase::Cancel, position});
    if (_pointers.empty()) _wasTapped = true;
    _pointers.push_back(id);
    _pointerEvents.push_back({id, PointerEvent::Phase::Down, position});
}

void InputState::MovePointer(PointerId id, Vec2 position) {
    if (std::ranges::count(_pointers, id) != 0) _pointerEvents.push_back({id, PointerEvent::Phase::Move, position});
}

void InputState::ReleasePointer(PointerId id, Vec2 position) {
    if (std::erase(_pointers, id) != 0) _pointerEvents.push_back({id, PointerEvent::Phase::Up, position});
}

void InputState::TurnWheel(Vec2 position, float notches) {
    _wheelEvents.push_back({position, notches});
}

void InputState::ReleaseAll() {
    _held.reset();
    for (const PointerId id : _pointers) _pointerEvents.push_back({id, PointerEvent::Phase::Cancel});
    _pointers.clear();
}

}  // namespace korvalen
