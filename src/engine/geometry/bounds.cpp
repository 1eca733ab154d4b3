/*
 * Grows a box by points and tests it against a segment, by narrowing the stretch between entry and
 * exit one axis at a time.
 */
#include "engine/geometry/bounds.h"

#include <algorithm>

namespace korvalen {

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

bool Bounds::TouchesSegment(Vec3 from, Vec3 to) const {
    float entry = 0, exit = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float travel = to[axis] - from[axis];
        if (travel == 0) {
            if (from[axis] < min[axis] || from[axis] > max[axis]) return false;
            continue;
        }
        // Going from x = -1 to 3 through a box from 0 to 1, entry becomes 0.25 and exit 0.5.
        entry = std::max(entry, ((travel > 0 ? min : max)[axis] - from[axis]) / travel);
        exit = std::min(exit, ((travel > 0 ? max : min)[axis] - from[axis]) / travel);
    }
    return entry <= exit;
}

}  // namespace korvalen
