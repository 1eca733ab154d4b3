/*
 * Casts a ray against the static colliders of one layer and keeps the nearest entry. RayCast lets
 * std::visit pick the Entry overload for a collider's form of solid. Entry treats the ray as an
 * endless line, so RayCast itself drops what lies behind the origin or beyond the length. A ray
 * that starts inside a half-space or box therefore does not hit it.
 */
#include "lockstep/physics/ray_cast.h"

namespace korvalen::lockstep {
namespace {

// Each of these gives the distance at which a ray's line enters a solid, which is negative behind the ray's origin.

std::optional<Fixed> Entry(const HalfSpace& halfSpace, const Vector3& origin, const Vector3& direction) {
    const Fixed closing = -Dot(direction, halfSpace.Normal);
    // A line that runs along the plane or out of the solid never enters it, and the division below
    // needs a positive speed.
    if (closing <= 0) return std::nullopt;
    return (Dot(origin, halfSpace.Normal) - halfSpace.Offset) / closing;
}

std::optional<Fixed> Entry(const UprightBox& box, const Vector3& origin, const Vector3& direction) {
    const Vector3 start = box.ToLocal(origin - box.Center);
    const Vector3 heading = box.ToLocal(direction);
    // The line is inside the box from the last of its entries to the first of its exits. Entries
    // at 2 and 5 with exits at 9 and 4 give 5 and 4, which is a miss.
    Fixed entry = -Fixed::Largest();
    Fixed exit = Fixed::Largest();
    for (const auto axis : {&Vector3::X, &Vector3::Y, &Vector3::Z}) {
        // Parallel to these two faces, the line is either between them all along or never, and
        // there is nothing to divide by.
        if (heading.*axis == 0) {
            if (Abs(start.*axis) > box.Extents.*axis) return std::nullopt;
            continue;
        }
        const Fixed farSide = box.Extents.*axis * Sign(heading.*axis);
        entry = Max(entry, (-farSide - start.*axis) / heading.*axis);
        exit = Min(exit, (farSide - start.*axis) / heading.*axis);
    }
    if (entry > exit) return std::nullopt;
    return entry;
}

std::optional<Fixed> Entry(const RoundCorner& corner, const Vector3& origin, const Vector3& direction) {
    const Vector2 start = origin.XZ() - corner.Axis;
    const Vector2 heading = direction.XZ().Normalized();
    const Fixed miss = Cross(start, heading);
    // A line that misses the axis by the radius or more does not cross the cylinder, and the root
    // below would have nothing positive to work on.
    if (heading == Vector2{} || Abs(miss) >= corner.Radius) return std::nullopt;

    // The solid is outside the cylinder, so the ray enters it where it leaves the circle, at the
    // far crossing. With radius 5, a miss of 3 and a start 2 short of the axis, that is 4 + 2 = 6.
    const Fixed groundDistance = Sqrt(corner.Radius * corner.Radius - miss * miss) - Dot(start, heading);
    if (!corner.IsInQuadrant(start + heading * groundDistance)) return std::nullopt;
    // From distance on the ground to distance along the ray: 6 on the ground is 10 along a ray
    // whose ground part is 0.6 long.
    return groundDistance / direction.XZ().Magnitude();
}

}  // namespace

std::optional<RayHit> RayCast(const Map& map, const Vector3& origin, const Vector3& direction, Fixed length,
                              int32_t layer) {
    std::optional<RayHit> nearest;
    for (const StaticCollider& collider : map.Colliders) {
        if (collider.Data.Layer != layer) continue;
        const std::optional<Fixed> distance =
            std::visit([&](const auto& solid) { return Entry(solid, origin, direction); }, collider.Solid);
        if (!distance || *distance < 0 || *distance > length) continue;
        // Shortening the ray leaves only nearer colliders to be accepted; at an equal distance the
        // later one wins.
        length = *distance;
        nearest = RayHit{origin + direction * length, length};
    }
    return nearest;
}

}  // namespace korvalen::lockstep
