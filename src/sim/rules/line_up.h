#pragma once

// Getting the cars and the ball into place for a kick-off.
namespace korvalen::sim {

class Frame;
struct Gameplay;

void SpawnCars(Frame& frame);

// Gives each seat that is owed a car a new one, on its spawn point, as soon as a slot is free.
void RespawnCars(Frame& frame);

// Draws the spawn points for the next kick-off, and tells the bots where to drive home to.
void PrepareSpawnpoints(Frame& frame, const Gameplay& gameplay);

bool AreCarsAtSpawnPoints(const Frame& frame);

// Begins a round: a new ball, and every car on its spawn point.
void Prepare(Frame& frame, Gameplay& gameplay);

}  // namespace korvalen::sim
