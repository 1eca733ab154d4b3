#pragma once

#include "engine/math/vector.h"

namespace korvalen {

// The solid of a rigid body, in world units whatever the scale of its object.
struct Collider {
    enum class Shape { Sphere, Capsule, Box };

    Shape shape = Shape::Sphere;
    Vec3 size{1};    // from side to side; a capsule lies along z
    Vec3 centre{0};  // from the object's origin; also the centre of mass

    static Collider Sphere(float radius, const Vec3& centre = Vec3(0)) {
        return {Shape::Sphere, Vec3(2 * radius), centre};
    }
    static Collider Box(const Vec3& size, const Vec3& centre = Vec3(0)) { return {Shape::Box, size, centre}; }
};

}  // namespace korvalen
