#pragma once

#include "lockstep/math/vector3.h"

// The forms that bodies and static colliders take, placed in the world.
namespace korvalen::lockstep {

struct Sphere {
    Vector3 Center;
    Fixed Radius;
};

// A box that is turned only about the vertical axis.
struct UprightBox {
    Vector3 Center;
    Vector3 Extents;           // half sizes along its own axes
    Vector2 Forward = {0, 1};  // its own z axis on the ground, of length 1

    constexpr Vector2 Right() const { return {Forward.Y, -Forward.X}; }

    // Turn a direction from the world's axes into the box's, and back.
    constexpr Vector3 ToLocal(const Vector3& world) const {
        return {Dot(world.XZ(), Right()), world.Y, Dot(world.XZ(), Forward)};
    }
    constexpr Vector3 ToWorld(const Vector3& local) const {
        return Vector3::FromXZ(Right() * local.X + Forward * local.Z, local.Y);
    }

    // How far it extends from its centre along a unit direction on the ground.
    constexpr Fixed Reach(Vector2 direction) const {
        return Abs(Dot(direction, Right())) * Extents.X + Abs(Dot(direction, Forward)) * Extents.Z;
    }
};

// Everything behind a plane.
struct HalfSpace {
    Vector3 Normal;  // of length 1, pointing out of the solid
    Fixed Offset;    // of the plane from the origin, along the normal
};

// What rounds off the corner of a room: everything outside a vertical cylinder, in one quadrant around its axis.
struct RoundCorner {
    Vector2 Axis;
    Vector2 Quadrant;  // 1 or -1 for x and for z
    Fixed Radius;

    // Takes an offset from the axis.
    constexpr bool IsInQuadrant(Vector2 offset) const { return offset.X * Quadrant.X > 0 && offset.Y * Quadrant.Y > 0; }
};

}  // namespace korvalen::lockstep
