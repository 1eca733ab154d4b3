/*
 * Turns the contacts that the physics reports anew in each tick into enter, stay and exit signals.
 * Each body keeps a record of what it touches: the handlers stamp a known contact with the frame
 * number or put a new one in a free slot, and Update then ends the records that this tick has not
 * stamped. Update therefore has to run after the tick's contacts are raised; before them, it would
 * end contacts that still last.
 */
#include "sim/systems/complex_collisions_system.h"

#include "sim/frame/frame.h"
#include "sim/systems/collision_info.h"

namespace korvalen::sim {
namespace {

// With no free slot, nothing is raised or recorded, so the contact stays unknown until a slot is
// freed.
void CheckDynamicCollisions(Frame& frame, BodyEntity& entity, BodyEntity& other, const DynamicCollisionInfo& info) {
    const CollisionData data{other.Ref};
    if (Collision* known = entity.Collisions.Find(CollisionType::Dynamic, data)) {
        known->LastTick = frame.Number();
        frame.Raise(&ISignalOnDynamicCollisionStay::OnDynamicCollisionStay, entity, other, info);
    } else if (Collision* entry = entity.Collisions.FindFree()) {
        frame.Raise(&ISignalOnDynamicCollisionEnter::OnDynamicCollisionEnter, entity, other, info);
        // An ignored contact stays unrecorded, so that it is new, and can be ignored again, in the next tick.
        if (info.IgnoreCollision()) return;
        *entry = {.Used = true, .Type = CollisionType::Dynamic, .LastTick = frame.Number(), .Data = data};
    }
}

void EndUnreportedContacts(Frame& frame, BodyEntity& entity) {
    for (Collision& entry : entity.Collisions.CollisionCache) {
        if (!entry.Used || entry.LastTick == frame.Number()) continue;
        if (entry.Type == CollisionType::Static) {
            frame.Raise(&ISignalOnStaticCollisionExit::OnStaticCollisionExit, entity, entry.Data.Layer());
        } else {
            frame.Raise(&ISignalOnDynamicCollisionExit::OnDynamicCollisionExit, entity,
                        frame.GetEntity(entry.Data.Other));
        }
        // Cleared last, because the exit signal takes its layer or other body from the entry.
        entry = {};
    }
}

}  // namespace

void ComplexCollisionsSystem::OnCollisionDynamic(Frame& frame, const DynamicCollisionInfo& info) {
    CheckDynamicCollisions(frame, info.EntityA, info.EntityB, info);

    DynamicCollisionInfo seenFromB = info;
    // Only the normal is turned. EntityA and EntityB keep their places, so the entity argument
    // tells a handler whose side it is on.
    seenFromB.ContactNormal3D = -info.ContactNormal3D;
    CheckDynamicCollisions(frame, info.EntityB, info.EntityA, seenFromB);
}

// All colliders of one layer count as one, so a car in a corner is in one contact with the wall.
void ComplexCollisionsSystem::OnCollisionStatic(Frame& frame, const StaticCollisionInfo& info) {
    const CollisionData data = CollisionData::OfLayer(info.StaticData.Layer);
    if (Collision* known = info.Entity.Collisions.Find(CollisionType::Static, data)) {
        known->LastTick = frame.Number();
        frame.Raise(&ISignalOnStaticCollisionStay::OnStaticCollisionStay, info.Entity, info);
    } else if (Collision* entry = info.Entity.Collisions.FindFree()) {
        *entry = {.Used = true, .Type = CollisionType::Static, .LastTick = frame.Number(), .Data = data};
        frame.Raise(&ISignalOnStaticCollisionEnter::OnStaticCollisionEnter, info.Entity, info);
    }
}

void ComplexCollisionsSystem::Update(Frame& frame) {
    frame.ForEachBody([&](BodyEntity& entity) {
        // A body that is skipped keeps its records, and they are checked once it is live again.
        if (entity.IsLive(/*excludeCulled=*/true)) EndUnreportedContacts(frame, entity);
    });
}

}  // namespace korvalen::sim
