/*
 * Sets up bodies at rest, applies impulses to them and passes their state through a bit stream.
 */
#include "lockstep/physics/rigid_body.h"

namespace korvalen::lockstep {

RigidBody RigidBody::CreateDynamic(const Shape& shape, Fixed mass, const PhysicsMaterial* material) {
    return {.Extents = shape.Extents, .InverseMass = 1 / mass, .Kind = shape.Kind, .Material = material};
}

void RigidBody::AddLinearImpulse(const Vector3& impulse) {
    const Vector3 change = impulse * InverseMass;
    Velocity += change;
    // Counted again here because the contact solver adds the kick along the normal to the bounce,
    // which it works out from the approach velocity alone.
    Kick += change;
}

void RigidBody::Serialize(BitStream& stream) {
    stream.Serialize(Velocity, AngularVelocity, Kick, Extents, InverseMass, Kind, Material, IsTrigger);
}

}  // namespace korvalen::lockstep
