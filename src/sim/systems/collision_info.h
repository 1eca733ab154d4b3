#pragma once

#include "lockstep/physics/contact.h"
#include "lockstep/physics/map.h"
#include "sim/entities/body_entity.h"
#include "sim/entities/game_layer.h"

// What a signal tells of a contact. It is valid only while the signal is being handled.
namespace korvalen::sim {

struct CollisionInfo {
    explicit CollisionInfo(lockstep::Contact& contact)
        : ContactPoint3D(contact.Point),
          ContactNormal3D(contact.Normal),
          Penetration(contact.Penetration),
          _contact(contact) {}

    // The physics lets the two sides of an ignored contact pass through each other for this tick.
    bool IgnoreCollision() const { return _contact.IsIgnored; }
    void SetIgnoreCollision(bool isIgnored) const { _contact.IsIgnored = isIgnored; }

    Vector3 ContactPoint3D;
    Vector3 ContactNormal3D;  // from the entity that is told of the contact towards what it touches
    Fixed Penetration;

private:
    lockstep::Contact& _contact;
};

struct DynamicCollisionInfo : CollisionInfo {
    BodyEntity& EntityA;
    BodyEntity& EntityB;
};

struct StaticCollisionInfo : CollisionInfo {
    BodyEntity& Entity;
    const lockstep::StaticColliderData& StaticData;
};

}  // namespace korvalen::sim
