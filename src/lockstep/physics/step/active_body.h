#pragma once

#include "lockstep/physics/physics_step.h"
#include "lockstep/physics/step/bounded_list.h"
#include "lockstep/physics/step/separation.h"

namespace korvalen::lockstep {

// Solids this close are in contact, so that rounding cannot make a lasting contact flicker.
inline constexpr Fixed kContactSkin = 0.02_fx;

// A static collider that a body could reach within the step.
struct Neighbor {
    const StaticCollider* collider;
    Fixed allowedDepth;  // how far the body may be inside it when the step ends
};

// A dynamic body for the length of one step, with what the step has worked out about it.
struct ActiveBody {
    // `range` is the farthest that the body can move in the step.
    ActiveBody(const PhysicsScene& scene, size_t sceneIndex, Fixed range);

    bool IsSphere() const { return body.Kind == ShapeKind::Sphere; }
    Sphere SphereAt(const Vector3& position) const { return {position, body.Extents.X}; }
    UprightBox BoxAt(const Vector3& position) const { return {position, body.Extents, forward}; }

    // How the body would lie to something if its centre were at `position`.
    Separation SeparationAt(const Vector3& position, const StaticCollider& collider) const;
    Separation SeparationAt(const Vector3& position, const ActiveBody& other) const;

    // The point of its surface, seen from its centre, at which it touches something with the given normal.
    Vector3 SurfaceOffset(const Vector3& normal) const;

    size_t index;
    Transform& transform;
    RigidBody& body;
    const PhysicsMaterial& material;
    Vector2 forward;
    Vector3 reach;  // half sizes of a box that holds the body however it is turned
    BoundedList<Neighbor, 16> neighbors;

    Vector3 approachVelocity;  // before any contact changed it
    Fixed impactTime = 1;      // the share of the step that passes before it first meets another body; 1 for never
    Vector3 push;              // what eases it out of the bodies that it overlaps
};

using ActiveBodies = BoundedList<ActiveBody, kMaxSceneBodies>;

// A missing material neither bounces nor slows anything.
const PhysicsMaterial& OrInert(const PhysicsMaterial* material);

}  // namespace korvalen::lockstep
