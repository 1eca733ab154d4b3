#pragma once

#include "engine/behaviour/task.h"

namespace korvalen::behaviour {

// The kinds that every tree has.
//
// Sequence and Selector run their `children` in turn, until one fails or succeeds. With `abortsSelf`, the conditions
// passed so far are asked again in every tick. A sequence with `abortsLowerPriority` takes over from the later branches
// of its selector as soon as the conditions that it begins with hold.
//
// Not turns round the condition that is its `child`. Wait succeeds after `seconds`; if it has a `child` it runs that
// meanwhile, and ends early with the child's result.
TaskKinds CompositeKinds();

}  // namespace korvalen::behaviour
