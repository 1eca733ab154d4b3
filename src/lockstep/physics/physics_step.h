#pragma once

#include <span>

#include "lockstep/physics/contact.h"
#include "lockstep/physics/map.h"
#include "lockstep/physics/rigid_body.h"
#include "lockstep/physics/simulation_config.h"
#include "lockstep/physics/transform.h"

namespace korvalen::lockstep {

inline constexpr size_t kMaxSceneBodies = 8;

// An entry with null pointers, or with a body that is not dynamic, is skipped.
struct SceneBody {
    Transform* transform = nullptr;
    RigidBody* body = nullptr;
};

// A view of the parts of a frame that the physics works on.
struct PhysicsScene {
    const AssetDatabase& assets;
    const Map& map;
    const SceneSettings& settings;
    std::span<const SceneBody> bodies;  // at most kMaxSceneBodies
};

// Advances the scene by one tick: finds the contacts, reports them, resolves them and moves the bodies. Static
// contacts are reported first, by body and then by collider; then the pairs of bodies, the lower index first.
// Allocates nothing and keeps nothing from one step to the next.
void StepPhysics(const PhysicsScene& scene, Fixed deltaTime, ContactListener& listener);

}  // namespace korvalen::lockstep
