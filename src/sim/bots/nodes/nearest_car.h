#pragma once

#include "sim/frame/frame.h"

namespace korvalen::sim {

// Of the live cars that pass the test, the one nearest to a point; the lower slot wins a tie. Null when none passes.
const Car* NearestCar(const Frame& frame, const Vector3& point, std::predicate<const Car&> auto isCandidate) {
    const Car* nearest = nullptr;
    Fixed best = Fixed::Largest();
    for (const Car& car : frame.GetAllCars()) {
        if (!isCandidate(car)) continue;
        const Fixed sqrDistance = (car.Transform.Position - point).SqrMagnitude();
        if (sqrDistance < best) {
            best = sqrDistance;
            nearest = &car;
        }
    }
    return nearest;
}

}  // namespace korvalen::sim
