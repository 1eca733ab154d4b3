#pragma once

#include "lockstep/physics/step/contact_search.h"

namespace korvalen::lockstep {

// Applies gravity and drag, as a step begins.
void Accelerate(ActiveBody& active, const SceneSettings& settings, Fixed deltaTime);

// Notes on the bodies what a contact means for their coming move. Overlaps shrink by at most `maxPush`: a car that
// turns on the spot swings its corners into its surroundings, and would otherwise jump.
void PlanMove(const FoundContact& found, Fixed maxPush);

// Moves and spins a body. It slides along the static colliders in its way, and bounces off them in the next step.
void Move(ActiveBody& active, const SceneSettings& settings, Fixed deltaTime);

}  // namespace korvalen::lockstep
