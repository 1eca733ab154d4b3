#pragma once

#include "drive/command.h"

namespace korvalen::drive {

// SECONDS [SEED]: for so many seconds of the game's clock, taps what can be tapped and places at random, drags, resizes
// the window, pauses and presses the keys that the mode documents, like a restless player. The seed, which is printed
// first, repeats the run as far as the game goes the same way. It fails on a screen that stays the same, apart from a
// running match, however it is tapped; and it tells the seed and the last actions as it dies on a crash, on a
// sanitizer's report or when a frame does not end.
std::string RandomRun(Driver& driver, Arguments& arguments);

}  // namespace korvalen::drive
