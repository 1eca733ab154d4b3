/*
 * Builds the systems of a match, which the returned list owns.
 */
#include "sim/systems/system_setup.h"

#include "sim/systems/bounce_system.h"
#include "sim/systems/complex_collisions_system.h"
#include "sim/systems/game_system.h"
#include "sim/systems/physics_system.h"

namespace korvalen::sim::SystemSetup {

SystemList CreateSystems() {
    SystemList systems;
    systems.push_back(std::make_unique<PhysicsSystem>());
    // Has to follow the physics, whose signals stamp the contacts that this system's Update then
    // checks in the same tick.
    systems.push_back(std::make_unique<ComplexCollisionsSystem>());
    systems.push_back(std::make_unique<GameSystem>());
    systems.push_back(std::make_unique<BounceSystem>());
    return systems;
}

}  // namespace korvalen::sim::SystemSetup
