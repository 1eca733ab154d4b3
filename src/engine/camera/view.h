#pragma once

#include "engine/math/vector.h"

namespace korvalen {

struct Lens {
    float fieldOfView = 45;      // degrees from the bottom of the picture to its top
    float orthographicSize = 5;  // half the picture's height
    float nearest = 0.5F;
    float farthest = 1500;
};

// What a camera sees in one frame. It looks along its +z.
struct View {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Lens lens;
    bool orthographic = false;
    float aspect = 1;

    Vec3 Right() const { return rotation * Vec3(1, 0, 0); }
    Vec3 Up() const { return rotation * Vec3(0, 1, 0); }
    Vec3 Forward() const { return rotation * Vec3(0, 0, 1); }

    Mat4 WorldToClip() const;

    // x and y run from 0 to 1 from the picture's lower left corner; z is the distance ahead, negative behind.
    Vec3 WorldToPicture(Vec3 point) const;

    // Half the height of what is in view at a distance ahead.
    float HalfHeightAt(float distance) const;
};

}  // namespace korvalen
