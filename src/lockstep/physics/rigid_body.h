#pragma once

#include <type_traits>

#include "lockstep/assets/asset_ref.h"
#include "lockstep/math/vector3.h"
#include "lockstep/physics/physics_material.h"

namespace korvalen::lockstep {

// The kinds of shape that settings can name. A body can be a sphere or a box.
enum class ShapeKind : int32_t { None, Sphere, Box, Mesh, Terrain, Ellipsoid };

struct Shape {
    ShapeKind Kind = ShapeKind::None;
    Vector3 Extents;  // half sizes

    static Shape Sphere(Fixed radius) { return {ShapeKind::Sphere, {radius, radius, radius}}; }
    static Shape Box(const Vector3& extents) { return {ShapeKind::Box, extents}; }
};

// The moving part of an entity, as plain data without gaps. A body that is all zero takes no part in the physics.
//
// Contacts change only the linear velocity. A sphere spins as the rules tell it to, and a box stays upright, facing
// wherever the rules turn it, so a car can never tip over or be spun round by a bump.
struct RigidBody {
    Vector3 Velocity;
    Vector3 AngularVelocity;  // radians a second
    Vector3 Kick;             // the velocity that impulses have added since the step began
    Vector3 Extents;
    Fixed InverseMass;
    ShapeKind Kind = ShapeKind::None;
    AssetRef<PhysicsMaterial> Material;  // without one, nothing bounces off the body or slows it
    uint64_t IsTrigger = 0;              // its contacts are reported but not resolved; wide, so as to leave no gap

    // A body at rest. The mass must be positive.
    static RigidBody CreateDynamic(const Shape& shape, Fixed mass, const PhysicsMaterial* material);

    bool IsDynamic() const { return Kind == ShapeKind::Sphere || Kind == ShapeKind::Box; }

    // Takes effect at once. When given while a contact is reported, it comes on top of that contact's bounce.
    void AddLinearImpulse(const Vector3& impulse);

    friend bool operator==(const RigidBody&, const RigidBody&) = default;

    void Serialize(BitStream& stream);
};

static_assert(std::has_unique_object_representations_v<RigidBody>, "frames are checksummed as raw bytes");

}  // namespace korvalen::lockstep
