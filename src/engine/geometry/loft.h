#pragma once

#include <vector>

#include "engine/geometry/geometry.h"

namespace korvalen {

// A body, alike on both sides of x = 0, that is skinned over cross-sections along z.
struct Loft {
    // The right half of a cross-section as (x, y), from the bottom up. All sections have equally many points.
    struct Section {
        float z = 0;
        std::vector<Vec2> points;
    };

    // A round opening across the underside.
    struct Arch {
        Vec2 centre{0};  // (z, y)
        float radius = 0;
    };

    // The skin between two sections and two of their points has another material. The last point's number plus one
    // stands for the middle of the top.
    struct Panel {
        int firstSection = 0, lastSection = 0;
        int firstPoint = 0, lastPoint = 0;
        int material = 0;
    };

    std::vector<Section> sections;  // by rising z
    int lengthSteps = 1;            // pieces of a smooth curve between two sections
    int roundSteps = 1;             // and between two points
    std::vector<Arch> arches;
    std::vector<Panel> panels;
};

Geometry MakeLoft(const Loft& loft);

}  // namespace korvalen
