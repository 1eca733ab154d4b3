/*
 * Holds a box as its two extreme corners, which start out crossed so that the first point included
 * becomes both of them.
 */
#pragma once

#include <limits>

#include "engine/math/vector.h"

namespace korvalen {

// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) / 2.0F; }
    Vec3 Size() const { return max - min; }

    // 0 to 7.
    Vec3 CornerAt(int index) const {
        // Each bit of the index picks the side on one axis: 5 takes max.x, min.y and max.z.
        return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
    }

    void Include(Vec3 point);

    bool TouchesSegment(Vec3 from, Vec3 to) const;
};

}  // namespace korvalen
