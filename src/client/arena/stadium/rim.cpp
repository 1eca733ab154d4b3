/*
 * Describes the rounded edge of the pitch by a quarter of it and turns that into surfaces. Sweep
 * carries a profile along the rim points, and BothFlanks and AtOtherEnd spread the result over the
 * other quarters.
 */
#include "client/arena/stadium/rim.h"

#include "engine/math/rotation.h"

namespace korvalen {
namespace {

constexpr int kCornerSteps = 8;
constexpr int kSideSteps = 4;

}  // namespace

std::vector<RimPoint> QuarterRim(const StadiumShape& shape) {
    std::vector<RimPoint> rim{{{0, 0, shape.halfLength}, kForward},
                              {{shape.goalHalfWidth, 0, shape.halfLength}, kForward}};
    const Vec3 centre(shape.halfWidth - shape.cornerRadius, 0, shape.halfLength - shape.cornerRadius);
    for (int step = 0; step <= kCornerSteps; ++step) {
        const Vec3 outward = Euler(0, 90.0F * step / kCornerSteps, 0) * kForward;
        rim.push_back({centre + outward * shape.cornerRadius, outward});
    }
    // Step 4 would repeat the corner's last point, so this counts from 3 down to 0, the halfway
    // line.
    for (int step = kSideSteps - 1; step >= 0; --step)
        rim.push_back({{shape.halfWidth, 0, centre.z * step / kSideSteps}, kRight});
    return rim;
}

float BeyondRim(const StadiumShape& shape, Vec2 place) {
    const Vec2 straight = Vec2(shape.halfWidth, shape.halfLength) - shape.cornerRadius;
    const Vec2 past = glm::abs(place) - straight;
    // With half sizes 30 and 50 and a radius of 10, (35, 0) gives 15 + 0 - 10 = 5, and the middle
    // gives 0 - 20 - 10 = -30.
    return glm::length(glm::max(past, 0.0F)) + std::min(std::max(past.x, past.y), 0.0F) - shape.cornerRadius;
}

Geometry Sweep(std::span<const RimPoint> rim, const std::vector<ProfilePoint>& profile) {
    CornerGrid rows;
    for (const ProfilePoint& point : profile) {
        std::vector<Corner>& row = rows.emplace_back();
        for (const RimPoint& place : rim)
            row.push_back({.position = place.At(point.beyond, point.height), .tint = point.tint});
    }
    Geometry swept;
    swept.AddGrid(rows);
    return swept.Smooth(30);
}

Geometry BothFlanks(Geometry flank) {
    flank.Append(Geometry(flank).Transform(ComposeMatrix(Vec3(0), kNoRotation, {-1, 1, 1})));
    return flank;
}

Geometry AtOtherEnd(Geometry end) {
    // Negating both x and z is a half turn, not a mirroring, so faces keep their winding.
    return end.Transform(ComposeMatrix(Vec3(0), kNoRotation, {-1, 1, -1}));
}

}  // namespace korvalen
