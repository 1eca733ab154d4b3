#pragma once

#include "lockstep/physics/step/contact_search.h"

namespace korvalen::lockstep {

// Changes the bodies' velocities so that each solid contact bounces, rubs and stops closing.
void SolveContacts(const FoundContacts& contacts, const SceneSettings& settings, Fixed deltaTime);

}  // namespace korvalen::lockstep
