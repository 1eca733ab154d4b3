#pragma once

#include <string>

#include "engine/math/vector.h"

// Does to the window what a player would, by putting events into its queue.
namespace korvalen::drive::hand {

enum class Touch { Down, Move, Up };

// The place is a fraction of the window, from its top left corner.
void Finger(Touch touch, Vec2 place, int finger = 0);

// False for a name that no key has.
bool Key(const std::string& name, bool isDown);

void Type(std::string_view text);
void SetMinimised(bool isMinimised);

}  // namespace korvalen::drive::hand
