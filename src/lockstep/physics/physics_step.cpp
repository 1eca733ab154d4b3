/*
 * Advances the scene by one step: it gathers the dynamic bodies, accelerates them, finds their
 * contacts, reports and solves these, and finally moves the bodies. The list of active bodies and
 * the list of contacts live for one call and carry the data between the stages.
 */
#include "lockstep/physics/physics_step.h"

#include <stdexcept>

#include "lockstep/physics/step/contact_solver.h"
#include "lockstep/physics/step/motion.h"

namespace korvalen::lockstep {
namespace {

void GatherBodies(const PhysicsScene& scene, Fixed deltaTime, ActiveBodies& bodies) {
    // Thrown before any body is touched.
    if (scene.bodies.size() > kMaxSceneBodies) throw std::length_error("The physics scene has too many bodies");
    const Fixed range = (scene.settings.MaxSpeed + scene.settings.SeparationSpeed) * deltaTime;
    for (size_t index = 0; index < scene.bodies.size(); ++index) {
        const RigidBody* body = scene.bodies[index].body;
        // Empty slots and bodies that aren't dynamic are skipped, but the scene's index is kept,
        // since the listener knows bodies by it.
        if (body != nullptr && body->IsDynamic()) bodies.Add(scene, index, range);
    }
}

void Report(FoundContact& found, ContactListener& listener) {
    // Without a second body the contact is with a static collider, and only then is the neighbor
    // read.
    if (found.second != nullptr) {
        listener.OnDynamicContact(found.first->index, found.second->index, found.contact);
    } else {
        listener.OnStaticContact(found.first->index, found.neighbor->collider->Data, found.contact);
    }
}

}  // namespace

void StepPhysics(const PhysicsScene& scene, Fixed deltaTime, ContactListener& listener) {
    ActiveBodies bodies;
    GatherBodies(scene, deltaTime, bodies);
    for (ActiveBody& active : bodies) Accelerate(active, scene.settings, deltaTime);

    FoundContacts contacts;
    FindContacts(bodies, deltaTime, contacts);
    // Every report comes before solving, so that the listener's ignored flags and velocity changes
    // can still count.
    for (FoundContact& found : contacts) Report(found, listener);
    SolveContacts(contacts, scene.settings, deltaTime);

    for (const FoundContact& found : contacts) PlanMove(found, scene.settings.SeparationSpeed * deltaTime);
    for (ActiveBody& active : bodies) Move(active, scene.settings, deltaTime);
}

}  // namespace korvalen::lockstep
