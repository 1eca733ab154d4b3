#pragma once

#include "engine/math/vector.h"

union SDL_Event;

namespace korvalen {

class InputState;

// Reports a keyboard, mouse or touch event to the input, and ignores any other. `screenSize` is in pixels.
void FeedInput(const SDL_Event& event, Vec2 screenSize, InputState& input);

}  // namespace korvalen
