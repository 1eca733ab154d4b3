#include "drive/framing.h"

#include <algorithm>

#include "client/arena/stadium/stands.h"

namespace korvalen::drive {
namespace {

// The pitch is sampled at the corners of a grid this many cells wide, and each ray is walked in steps this long.
constexpr int kColumns = 64;
constexpr float kStep = 0.5F;

bool IsInGoal(const StadiumShape& stadium, Vec3 place) {
    const float behindLine = std::abs(place.z) - stadium.halfLength;
    return std::abs(place.x) < stadium.goalHalfWidth && behindLine > 0 && behindLine < stadium.goalDepth &&
           place.y < stadium.goalHeight;
}

// Only the stretch of the ray below the tops of the stands and the goals can meet them.
bool IsHidden(const StadiumShape& stadium, Vec3 from, Vec3 to) {
    const float top = std::max(stadium.goalHeight, StandsHeightAt(stadium, StandsReach(stadium)));
    if (from.y > top) from = glm::mix(to, from, top / from.y);
    const float length = glm::distance(from, to);
    for (float along = 0; along < length; along += kStep) {
        const Vec3 place = glm::mix(from, to, along / length);
        const float beyond = BeyondRim(stadium, {place.x, place.z});
        if (beyond > 0 && (place.y < StandsHeightAt(stadium, beyond) || IsInGoal(stadium, place))) return true;
    }
    return false;
}

// Whether a ray that rises from the camera passes over the stands, in steps of this length across the ground.
bool ClearsStands(const StadiumShape& stadium, Vec3 from, Vec3 ray) {
    const float reach = StandsReach(stadium);
    const float top = StandsHeightAt(stadium, reach);
    const Vec3 step = ray * (kStep / std::max(glm::length(Vec2(ray.x, ray.z)), kStep));
    for (Vec3 place = from; place.y < top; place += step) {
        const float beyond = BeyondRim(stadium, {place.x, place.z});
        if (beyond > reach) return true;
        if (beyond > 0 && place.y < StandsHeightAt(stadium, beyond)) return false;
    }
    return true;
}

// The ray from the camera through a point of the picture, from its lower left corner.
Vec3 RayAt(const View& view, Vec2 point) {
    const Vec2 slope = (point * 2.0F - 1.0F) * Vec2(view.aspect, 1) * view.HalfHeightAt(1);
    return view.Forward() + view.Right() * slope.x + view.Up() * slope.y;
}

// The place on the pitch that the picture shows at a point, if it shows one.
std::optional<Vec3> GroundAt(const View& view, Vec3 ray) {
    if (ray.y >= 0) return std::nullopt;
    return view.position + ray * (-view.position.y / ray.y);
}

}  // namespace

Sight Look(const View& view, const StadiumShape& stadium, std::span<const Vec3> mustSee,
           std::span<const ui::Box> controls) {
    Sight sight;
    for (const Vec3& place : mustSee) {
        const Vec3 picture = view.WorldToPicture(place);
        const Vec2 point(picture);
        const bool isOff = picture.z <= 0 || !ui::Box{Vec2(0), Vec2(1)}.Contains(point);
        const bool isCovered = std::ranges::any_of(controls, [&](const ui::Box& box) { return box.Contains(point); });
        sight.isPlayHidden = sight.isPlayHidden || isOff || isCovered;
    }

    const int rows = std::max(1, static_cast<int>(std::lround(kColumns / view.aspect)));
    int pitch = 0;
    int sky = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Vec2 point((column + 0.5F) / kColumns, (row + 0.5F) / static_cast<float>(rows));
            const Vec3 ray = RayAt(view, point);
            if (const std::optional<Vec3> ground = GroundAt(view, ray)) {
                pitch += BeyondRim(stadium, {ground->x, ground->z}) <= 0 && !IsHidden(stadium, view.position, *ground);
            } else {
                sky += ClearsStands(stadium, view.position, ray);
            }
        }
    }
    const auto cells = static_cast<float>(rows * kColumns);
    sight.pitchShare = static_cast<float>(pitch) / cells;
    sight.skyShare = static_cast<float>(sky) / cells;
    return sight;
}

}  // namespace korvalen::drive
