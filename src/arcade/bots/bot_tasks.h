#pragma once

#include "engine/behaviour/task.h"

namespace korvalen::arcade {

class RocketCar;

// The leaves of a bot's tree. Each works on the car that carries the tree.
behaviour::TaskKinds BotTasks();

// Those of them that drive.
behaviour::TaskKinds MoverTasks();

// Throws DataError for a tree that is not on a car.
RocketCar& CarOf(const behaviour::TaskSource& source);

}  // namespace korvalen::arcade
