/*
 * Gathers what a step needs to know about one body, and measures how it lies to colliders and
 * other bodies. The constructor makes one rough pass over the map and keeps the colliders within
 * reach as neighbors; contact search and motion then look only at those. SeparationAt takes the
 * position as an argument, so a caller can try out places without moving the body. It turns the
 * body into a sphere or an upright box and leaves the geometry to the Separate overloads.
 */
#include "lockstep/physics/step/active_body.h"

namespace korvalen::lockstep {
namespace {

const PhysicsMaterial kInert;

Vector2 GroundHeading(const Quaternion& rotation) {
    const Vector3 forward = rotation.Forward();
    if (forward.Y == 0) return forward.XZ();
    // A body that faces straight up or down has no heading on the ground, and a zero vector cannot
    // be normalized, so it gets the z axis.
    return forward.XZ() == Vector2{} ? Vector2{0, 1} : forward.XZ().Normalized();
}

Vector3 ReachOf(const RigidBody& body) {
    if (body.Kind == ShapeKind::Sphere) return body.Extents;
    // The long side and half the short one are never less than the diagonal, and need no root.
    const Fixed radius = Max(body.Extents.X, body.Extents.Z) + Min(body.Extents.X, body.Extents.Z) / 2;
    // Half sizes of 4 and 3 give 5.5, where the diagonal is 5.
    return {radius, body.Extents.Y, radius};
}

// Quick tests that may take a solid to be within reach when it is not, but never the other way round.
bool IsWithinReach(const HalfSpace& halfSpace, const Vector3& center, const Vector3& reach) {
    // The normal has length 1, so neither its ground part nor its height exceeds 1, and the body's
    // extent along it cannot exceed this sum.
    return Dot(center, halfSpace.Normal) - halfSpace.Offset < reach.X + reach.Y;
}

bool IsWithinReach(const UprightBox& box, const Vector3& center, const Vector3& reach) {
    const Vector2 offset = center.XZ() - box.Center.XZ();
    return Abs(Dot(offset, box.Forward)) < box.Extents.Z + reach.X &&
           Abs(Dot(offset, box.Right())) < box.Extents.X + reach.X &&
           Abs(center.Y - box.Center.Y) < box.Extents.Y + reach.Y;
}

bool IsWithinReach(const RoundCorner& corner, const Vector3& center, const Vector3& reach) {
    // Moves the centre into the quadrant by the body's reach, so that a body counts when only its
    // edge is inside. With quadrant (1, 1) and reach 2, an offset of (-1, 3) becomes (1, 5) and
    // passes. The radius is left out, which only lets more through.
    return corner.IsInQuadrant(center.XZ() - corner.Axis + corner.Quadrant * reach.X);
}

}  // namespace

// The initializers build on each other: material, forward and reach read body, so body must stay
// declared before them.
ActiveBody::ActiveBody(const PhysicsScene& scene, size_t sceneIndex, Fixed range)
    : index(sceneIndex),
      transform(*scene.bodies[index].transform),
      body(*scene.bodies[index].body),
      material(OrInert(body.Material.Asset(scene.assets))),
      forward(IsSphere() ? Vector2{} : GroundHeading(transform.Rotation)),
      reach(ReachOf(body)) {
    const Vector3 center = transform.Position;
    const Vector3 sweptReach = reach + Vector3{range, range, range};
    for (const StaticCollider& collider : scene.map.Colliders) {
        if (std::visit([&](const auto& solid) { return IsWithinReach(solid, center, sweptReach); }, collider.Solid)) {
            // Keeps a pointer, so the map's colliders must stay where they are while this body is
            // in use.
            neighbors.Add(Neighbor{&collider});
        }
    }
}

Separation ActiveBody::SeparationAt(const Vector3& position, const StaticCollider& collider) const {
    const auto separate = [&](const auto& solid) {
        return IsSphere() ? Separate(SphereAt(position), solid) : Separate(BoxAt(position), solid);
    };
    return std::visit(separate, collider.Solid);
}

Separation ActiveBody::SeparationAt(const Vector3& position, const ActiveBody& other) const {
    const Vector3& otherPosition = other.transform.Position;
    if (other.IsSphere()) {
        const Sphere sphere = other.SphereAt(otherPosition);
        return IsSphere() ? Separate(SphereAt(position), sphere) : Separate(BoxAt(position), sphere);
    }
    const UprightBox box = other.BoxAt(otherPosition);
    // Two boxes that overlap in height are parted along the ground, so that neither is lifted onto
    // the other.
    return IsSphere() ? Separate(SphereAt(position), box) : SeparateSideways(BoxAt(position), box);
}

Vector3 ActiveBody::SurfaceOffset(const Vector3& normal) const {
    if (IsSphere()) return normal * body.Extents.X;
    // The same reach along the normal that Separate uses for a box and a half-space. The point
    // lies straight along the normal from the centre, and need not be a corner.
    return normal * (BoxAt({}).Reach(normal.XZ()) + Abs(normal.Y) * body.Extents.Y);
}

const PhysicsMaterial& OrInert(const PhysicsMaterial* material) {
    return material != nullptr ? *material : kInert;
}

}  // namespace korvalen::lockstep
