/*
 * Turns raw pointer events into a single tracked finger, and that finger's movement into steering
 * or a dash request. PrimaryPointer::Follow has to run first in a frame, as TouchControl::Update
 * works from the flags that it leaves. Steering lasts while the finger is down, but a dash request
 * is latched until AnswerDash, so a physics step that comes later still finds it.
 */
#include "arcade/car/touch_control.h"

namespace korvalen::arcade {

namespace {

constexpr float kTapTimeRange = 0.5F;
constexpr float kDragThreshold = 0.05F;

}  // namespace

void PrimaryPointer::Follow(const InputState& input) {
    wasPressed = wasReleased = false;
    for (const PointerEvent& event : input.PointerEvents()) {
        // The first finger down is followed until it lifts, and events of others are skipped. A
        // cancelled touch lets go without counting as a release, so it asks for no dash.
        if (!held && event.phase == PointerEvent::Phase::Down) {
            held = event.id;
            wasPressed = true;
        }
        if (held != event.id) continue;

        position = event.position;
        if (event.phase == PointerEvent::Phase::Up) wasReleased = true;
        if (event.phase == PointerEvent::Phase::Up || event.phase == PointerEvent::Phase::Cancel) held.reset();
    }

    // Input that came while the scene stood still was never seen here.
    if (!input.IsTouched()) held.reset();
}

void TouchControl::Update(const PrimaryPointer& pointer, Vec2 screenPixels, bool dashOnRelease, float deltaTime) {
    // Two presses within 0.5 s of the first make a double tap; after that the count starts over.
    _tapTimer += deltaTime;
    if (_tapTimer > kTapTimeRange) {
        _tapCount = 0;
        _tapTimer = 0;
    }

    if (pointer.held || pointer.wasPressed) Hold(pointer, screenPixels);
    // The frame of a release keeps the drag flags, and the next one without a finger clears them.
    if (pointer.wasReleased) {
        if (dashOnRelease || _tapCount == 2) _buttonRelease = true;
    } else if (!pointer.held) {
        _touchBegan = _beginDragging = false;
    }
}

void TouchControl::Hold(const PrimaryPointer& pointer, Vec2 screenPixels) {
    const Vec2 viewportPoint = pointer.position / screenPixels;
    _endVector = pointer.position * screenPixels;
    // A finger that is already down without a drag, its press having been missed, starts one from
    // where it is.
    if (pointer.wasPressed || !_beginDragging) {
        // The time for a double tap runs from its first tap.
        if (++_tapCount == 1) _tapTimer = 0;
        _beginVector = _endVector;
        _pressPoint = viewportPoint;
        _beginDragging = true;
        _touchBegan = false;
    }
    // Moving more than a twentieth of the screen from the press makes it a drag, and it stays one
    // even if the finger returns. A drag also wipes the tap count, so it cannot be half of a
    // double tap.
    if (glm::distance(viewportPoint, _pressPoint) > kDragThreshold) _touchBegan = true;
    if (_touchBegan) _tapCount = 0;
}

void TouchControl::AnswerDash() {
    _buttonRelease = false;
    _tapCount = 0;
    _tapTimer = 0;
}

}  // namespace korvalen::arcade
