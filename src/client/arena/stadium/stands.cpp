/*
 * Builds the stands as a stepped profile swept along the rim, with spectators and flags added as
 * flat cut-outs. The steps, the seats and the two queries for reach and height are worked out
 * separately from the same constants, so a change to the form of the steps has to be made in
 * StepsProfile, StandsReach, StandsHeightAt and MakeStand alike. Shirts and pennants that take the
 * team's colour carry the supporter material and a shade of white; the rest is plain.
 */
#include "client/arena/stadium/stands.h"

#include "engine/math/random.h"
#include "engine/math/scalar.h"

namespace korvalen {
namespace {

constexpr int kRows = 8;
constexpr float kRowDepth = 2.3F;
constexpr float kRowRise = 1.05F;
constexpr float kFrontHeight = 1.5F;
constexpr float kBackWallHeight = 3.4F;
constexpr float kApronHeight = 0.01F;
constexpr float kSeatWidth = 1.75F;
constexpr float kTakenShare = 0.88F;
constexpr float kSupporterShare = 0.45F;

// A spectator is two flat shapes that lean back a little, toward a camera that is high up.
const std::vector<Vec2> kBody{{-0.68F, 0}, {-0.66F, 0.85F}, {-0.35F, 1.2F}, {0.35F, 1.2F}, {0.66F, 0.85F}, {0.68F, 0}};
const std::vector<Vec2> kHead{{-0.22F, 1.15F}, {-0.46F, 1.55F}, {-0.25F, 1.98F},
                              {0.25F, 1.98F},  {0.46F, 1.55F},  {0.22F, 1.15F}};
const std::vector<Vec2> kPole{{-0.1F, 0}, {-0.1F, 6}, {0.1F, 6}, {0.1F, 0}};
const std::vector<Vec2> kPennant{{0.1F, 3.8F}, {0.1F, 6}, {3.6F, 4.9F}};

// The whole stand, not just the part behind the goal, starts 2 beyond the goal's depth.
float FrontOf(const StadiumShape& shape) {
    return shape.goalDepth + 2;
}

void AddCutOut(Geometry& stand, const std::vector<Vec2>& outline, Vec3 foot, Vec3 right, Vec3 up, Color tint,
               int material) {
    std::vector<Corner> corners;
    corners.reserve(outline.size());
    for (Vec2 point : outline) corners.push_back({.position = foot + right * point.x + up * point.y, .tint = tint});
    stand.AddPolygon(corners, material);
}

void AddRowOfSpectators(Geometry& stand, Vec3 from, Vec3 to, const StadiumLook& look, Random& random) {
    const Vec3 right = Normalized(to - from);
    const Vec3 outward = glm::cross(right, kUp);
    // A row 7 long gets 4 seats, and one shorter than half a seat gets none.
    const int seats = static_cast<int>(std::round(glm::distance(from, to) / kSeatWidth));
    for (int seat = 0; seat < seats; ++seat) {
        if (!random.Chance(kTakenShare)) continue;
        // A spectator strays by at most 0.12 of a seat from its middle, which makes the row uneven
        // but keeps its order.
        const Vec3 foot =
            Lerp(from, to, (static_cast<float>(seat) + random.Range(0.38F, 0.62F)) / static_cast<float>(seats));
        const Vec3 up = (kUp * 0.97F + outward * 0.25F) * random.Range(0.88F, 1.12F);
        const bool isSupporter = random.Chance(kSupporterShare);
        const Color shirt = isSupporter ? kWhite : random.Pick(look.shirts);
        AddCutOut(stand, kBody, foot, right, up, shirt.Darker(random.Range(0.08F, 0.3F)),
                  isSupporter ? kSupporterMaterial : kPlainMaterial);
        // Moved toward the pitch, so that the head is not at the same depth as the shoulders it
        // overlaps.
        AddCutOut(stand, kHead, foot - outward * 0.1F, right, up, random.Pick(look.skins), kPlainMaterial);
    }
}

std::vector<ProfilePoint> StepsProfile(const StadiumShape& shape, const StadiumLook& look) {
    float beyond = FrontOf(shape), height = kFrontHeight;
    // A point repeated with another tint gives a sharp change of colour where a single one would
    // blend.
    std::vector<ProfilePoint> profile{{0, kApronHeight, look.apron.Darker(0.25F)},
                                      {beyond, kApronHeight, look.apron},
                                      {beyond, kApronHeight, kWhite.Darker(0.15F)},
                                      {beyond, height, kWhite}};
    for (int row = 0; row < kRows; ++row) {
        profile.push_back({beyond, height, look.seats[1]});
        beyond += kRowDepth;
        profile.push_back({beyond, height, look.seats[0]});
        // The last row ends at the back wall: the row lies at 1.5 + 7 * 1.05 = 8.85 and the wall
        // rises to 12.25.
        height += row + 1 < kRows ? kRowRise : kBackWallHeight;
        profile.push_back({beyond, height, look.seats[1]});
    }
    profile.insert(profile.end(),
                   {{beyond, height, kWhite}, {beyond + 1, height, kWhite}, {beyond + 1, 0, look.seats[1]}});
    return profile;
}

}  // namespace

float StandsReach(const StadiumShape& shape) {
    return FrontOf(shape) + kRows * kRowDepth + 1;
}

float StandsHeightAt(const StadiumShape& shape, float beyond) {
    // A place 5 behind the front is in row 2, at 1.5 + 2 * 1.05 = 3.6.
    const float row = std::floor((beyond - FrontOf(shape)) / kRowDepth);
    if (row < 0 || beyond > StandsReach(shape)) return 0;
    if (row >= kRows) return kFrontHeight + (kRows - 1) * kRowRise + kBackWallHeight;
    return kFrontHeight + row * kRowRise;
}

Geometry MakeStand(std::span<const RimPoint> rim, const StadiumShape& shape, const StadiumLook& look, Random& random) {
    Geometry stand = Sweep(rim, StepsProfile(shape, look));
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        for (int row = 0; row < kRows; ++row) {
            const float beyond = FrontOf(shape) + (static_cast<float>(row) + 0.3F) * kRowDepth;
            const float height = kFrontHeight + static_cast<float>(row) * kRowRise;
            AddRowOfSpectators(stand, rim[i].At(beyond, height), rim[i + 1].At(beyond, height), look, random);
        }
        // The flag stands in the middle of the wall's top, which is 1 deep. The first rim point
        // gets none, so stretches that share a border point don't double its flag.
        const Vec3 foot =
            rim[i + 1].At(StandsReach(shape) - 0.5F, kFrontHeight + (kRows - 1) * kRowRise + kBackWallHeight);
        const Vec3 right = glm::cross(kUp, rim[i + 1].outward);
        AddCutOut(stand, kPole, foot, right, kUp, kWhite, kPlainMaterial);
        AddCutOut(stand, kPennant, foot, right, kUp, kWhite, kSupporterMaterial);
    }
    return stand;
}

}  // namespace korvalen
