#include "lockstep/physics/ray_cast.h"

#include "lockstep/math/near.h"

namespace korvalen::lockstep {
namespace {

constexpr int32_t kWall = 1;

TEST(RayCast, FindsTheNearestColliderOfItsLayerWithinItsLength) {
    Map map;
    map.Colliders = {
        {HalfSpace{{-1, 0, 0}, -20}, {kWall}},
        {RoundCorner{{15, 15}, {1, 1}, 5}, {kWall}},
        {UprightBox{{10, 0, 0}, {1, 1, 3}, {1, 0}}, {kWall}},
        {HalfSpace{{-1, 0, 0}, -2}, {kWall + 1}},
    };
    const struct {
        Vector3 origin;
        Vector3 direction;
        std::optional<Vector3> point;
    } cases[] = {
        {{0, 0, 0}, {1, 0, 0}, Vector3{7, 0, 0}},                               // the turned box, before the wall
        {{0, 2, 0}, {1, 0, 0}, Vector3{20, 2, 0}},                              // over the box
        {{14, 0, 0}, {1, 0, 0}, Vector3{20, 0, 0}},                             // with the box behind
        {{0, 0, 18}, {1, 0, 0}, Vector3{19, 0, 18}},                            // the corner
        {{15, 0, 15}, {0.36_fx, 0.8_fx, 0.48_fx}, Vector3{18, 6.6667_fx, 19}},  // the corner, upwards
        {{0, 0, 12}, {1, 0, 0}, Vector3{20, 0, 12}},  // through the corner's circle, outside its quadrant
        {{0, 0, 0}, {-1, 0, 0}, std::nullopt},
        {{-40, 0, 0}, {1, 0, 0}, std::nullopt},  // too far
    };
    for (const auto& [origin, direction, point] : cases) {
        const std::optional<RayHit> hit = RayCast(map, origin, direction, 30, kWall);
        ASSERT_EQ(hit.has_value(), point.has_value());
        EXPECT_TRUE(IsNear(hit ? hit->Point : Vector3{}, point.value_or(Vector3{})));
    }
}

}  // namespace
}  // namespace korvalen::lockstep
