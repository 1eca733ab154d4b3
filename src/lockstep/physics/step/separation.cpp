/*
 * Measures how two solids lie to each other, as a normal that points from the first to the second
 * and the gap along it, negative when they overlap. Boxes are compared along the directions of
 * their faces, and the axis with the widest gap wins: it separates them if any does, and otherwise
 * it is the shortest way out. The contact search advances bodies by these gaps, so a gap must not
 * be larger than the real distance. Reversed lets one calculation serve both orders of a pair.
 */
#include "lockstep/physics/step/separation.h"

#include <initializer_list>

namespace korvalen::lockstep {
namespace {

// For solids that cannot touch as they lie; the gap is far beyond any contact skin, so the
// direction does not matter.
constexpr Separation kFarApart{Vector3::Up(), 1'000'000};

// On a tie the first one stays, so the order of the arguments decides the normal.
Separation Wider(const Separation& a, const Separation& b) {
    return b.gap > a.gap ? b : a;
}

// Two solids that together reach `reach` along an axis, with their centres `offset` apart on it.
Separation AlongAxis(const Vector3& axis, Fixed offset, Fixed reach) {
    // An offset of -3 with a reach of 2 gives the reversed axis and a gap of 1. An offset of 0
    // takes the axis as it is, so there is a normal even when the centres coincide.
    return {offset < 0 ? -axis : axis, Abs(offset) - reach};
}

Separation Vertically(const UprightBox& box, const UprightBox& other) {
    return AlongAxis(Vector3::Up(), other.Center.Y - box.Center.Y, box.Extents.Y + other.Extents.Y);
}

// Across whichever of the first box's sides leaves more room.
Separation AcrossSides(const UprightBox& box, const UprightBox& other) {
    const auto across = [&](Vector2 axis, Fixed extent) {
        // Along its own side the first box reaches exactly its half size, while the other may be
        // turned and needs Reach.
        return AlongAxis(Vector3::FromXZ(axis), Dot((other.Center - box.Center).XZ(), axis),
                         extent + other.Reach(axis));
    };
    return Wider(across(box.Right(), box.Extents.X), across(box.Forward, box.Extents.Z));
}

Separation Horizontally(const UprightBox& box, const UprightBox& other) {
    // Each box contributes its own two side directions. The first result is seen from the other
    // box, so it is turned round to point from box to other.
    return Wider(AcrossSides(other, box).Reversed(), AcrossSides(box, other));
}

}  // namespace

Separation Separate(const Sphere& sphere, const Sphere& other) {
    const Vector3 offset = other.Center - sphere.Center;
    // Centres that coincide give no direction to normalize.
    const Vector3 normal = offset == Vector3{} ? Vector3::Up() : offset.Normalized();
    return {normal, offset.Magnitude() - sphere.Radius - other.Radius};
}

Separation Separate(const Sphere& sphere, const UprightBox& box) {
    // Taken from the sphere to the box, so that the normals below point the same way.
    const Vector3 toCenter = box.ToLocal(box.Center - sphere.Center);
    // What is left of an offset past the half size: 5 with a half size of 2 leaves 3, and 1 leaves
    // 0.
    const auto beyond = [](Fixed offset, Fixed extent) { return offset - Clamp(offset, -extent, extent); };
    const Vector3 toSurface{beyond(toCenter.X, box.Extents.X), beyond(toCenter.Y, box.Extents.Y),
                            beyond(toCenter.Z, box.Extents.Z)};
    if (toSurface != Vector3{}) return {box.ToWorld(toSurface.Normalized()), toSurface.Magnitude() - sphere.Radius};

    // The sphere's centre is inside the box, so these gaps are not positive and the widest belongs
    // to the nearest face. With half sizes of 2 and an offset of 1.5 along x alone, x gives -0.5
    // and the others -2, so x wins.
    const Separation nearestFace = Wider(AlongAxis(Vector3::Up(), toCenter.Y, box.Extents.Y),
                                         Wider(AlongAxis(Vector3::Right(), toCenter.X, box.Extents.X),
                                               AlongAxis(Vector3::Forward(), toCenter.Z, box.Extents.Z)));
    return {box.ToWorld(nearestFace.normal), nearestFace.gap - sphere.Radius};
}

Separation Separate(const Sphere& sphere, const HalfSpace& halfSpace) {
    // The plane's normal points out of the solid and so towards the sphere; it is negated to point
    // from the sphere to the solid.
    return {-halfSpace.Normal, Dot(sphere.Center, halfSpace.Normal) - halfSpace.Offset - sphere.Radius};
}

Separation Separate(const Sphere& sphere, const RoundCorner& corner) {
    const Vector2 offset = sphere.Center.XZ() - corner.Axis;
    if (!corner.IsInQuadrant(offset)) return kFarApart;
    // The solid begins at the radius and lies outwards, so the gap shrinks as the sphere leaves
    // the axis: radius 5, offset 3 and a sphere of radius 1 leave 1. Inside the quadrant the
    // offset is never zero and can be normalized.
    return {Vector3::FromXZ(offset.Normalized()), corner.Radius - offset.Magnitude() - sphere.Radius};
}

Separation Separate(const UprightBox& box, const Sphere& sphere) {
    return Separate(sphere, box).Reversed();
}

Separation Separate(const UprightBox& box, const UprightBox& other) {
    return Wider(Vertically(box, other), Horizontally(box, other));
}

Separation Separate(const UprightBox& box, const HalfSpace& halfSpace) {
    const Vector3& normal = halfSpace.Normal;
    // Half the box's extent along the normal, which finds the corner deepest in the solid without
    // going through all eight.
    const Fixed reach = box.Reach(normal.XZ()) + Abs(normal.Y) * box.Extents.Y;
    return {-normal, Dot(box.Center, normal) - halfSpace.Offset - reach};
}

// Only a box's vertical edges can touch a hollow curve.
Separation Separate(const UprightBox& box, const RoundCorner& corner) {
    const Vector2 center = box.Center.XZ() - corner.Axis;
    const Vector2 side = box.Right() * box.Extents.X;
    const Vector2 front = box.Forward * box.Extents.Z;

    Vector2 outermost;
    for (const Vector2 edge :
         {center + front + side, center + front - side, center - front + side, center - front - side}) {
        if (corner.IsInQuadrant(edge) && edge.SqrMagnitude() > outermost.SqrMagnitude()) outermost = edge;
    }
    // An edge inside the quadrant has no zero coordinate, so zero here means that none was inside.
    if (outermost == Vector2{}) return kFarApart;

    // The edges take turns in touching, and their different normals would shake the box; its centre's is steady.
    const Vector2 steady = corner.IsInQuadrant(center) ? center : outermost;
    // The normal may come from the centre, but the gap is that of the farthest edge, since this is
    // the one that touches first.
    return {Vector3::FromXZ(steady.Normalized()), corner.Radius - outermost.Magnitude()};
}

Separation SeparateSideways(const UprightBox& box, const UprightBox& other) {
    const Separation vertical = Vertically(box, other);
    const Separation horizontal = Horizontally(box, other);
    // Height counts only while there is room between the boxes, so that one can still land on the
    // other. Overlaps of 0.1 in height and 0.5 sideways give the sideways one here, where Separate
    // would choose the height.
    return vertical.gap > 0 ? Wider(vertical, horizontal) : horizontal;
}

}  // namespace korvalen::lockstep
