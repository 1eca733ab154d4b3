#include "client/arena/stadium/skyline.h"

#include <cmath>

#include "engine/math/scalar.h"

namespace korvalen {
namespace {

// Each stretch of the rim is cut into this many, so that the crests can wave.
constexpr int kCuts = 6;

struct Ridge {
    float foot, crest, back;    // beyond the land's start
    float height, wave;         // of the crest, and how far it swings up and down
    int longWaves, shortWaves;  // in a quarter of the rim, of its two swings
    Color color;
};

// The rim cut finer.
std::vector<RimPoint> FinelyCut(std::span<const RimPoint> rim) {
    std::vector<RimPoint> cut;
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        for (int step = 0; step < kCuts; ++step) {
            const float share = static_cast<float>(step) / kCuts;
            cut.push_back({Lerp(rim[i].position, rim[i + 1].position, share),
                           Normalized(Lerp(rim[i].outward, rim[i + 1].outward, share))});
        }
    }
    cut.push_back(rim.back());
    return cut;
}

// The share of the way along the line at `beyond` of every point of the rim. Measured on the pitch's edge, the short
// stretches behind the goal would take as much of a wave as the corners, which fan out far wider at the hills, and
// squeeze it into a cliff on either side of the goal.
std::vector<float> SharesAlong(std::span<const RimPoint> rim, float beyond) {
    std::vector<float> shares{0};
    for (size_t i = 1; i < rim.size(); ++i)
        shares.push_back(shares.back() + glm::distance(rim[i - 1].At(beyond, 0), rim[i].At(beyond, 0)));
    for (float& share : shares) share /= shares.back();
    return shares;
}

// Whole cosines over the quarter, so that the crest is level at both its ends, where it meets its mirror images.
float CrestAt(const Ridge& ridge, float share) {
    constexpr float kTurn = 6.2832F;
    const float swing = std::cos(share * kTurn * static_cast<float>(ridge.longWaves)) * 0.6F +
                        std::cos(share * kTurn * static_cast<float>(ridge.shortWaves)) * 0.4F;
    return ridge.height + ridge.wave * swing;
}

void AddRidge(Geometry& hills, std::span<const RimPoint> rim, float beyond, const Ridge& ridge) {
    const std::vector<float> shares = SharesAlong(rim, beyond + ridge.crest);
    CornerGrid rows(4);
    for (size_t i = 0; i < rim.size(); ++i) {
        const float crest = std::max(CrestAt(ridge, shares[i]), 0.0F);
        const Color top = ridge.color.Lighter(0.12F);
        rows[0].push_back({.position = rim[i].At(beyond + ridge.foot, -1), .tint = ridge.color.Darker(0.1F)});
        rows[1].push_back(
            {.position = rim[i].At(beyond + Lerp(ridge.foot, ridge.crest, 0.6F), crest * 0.75F), .tint = ridge.color});
        rows[2].push_back({.position = rim[i].At(beyond + ridge.crest, crest), .tint = top});
        rows[3].push_back({.position = rim[i].At(beyond + ridge.back, -1), .tint = top});
    }
    hills.AddGrid(rows);
}

}  // namespace

Geometry MakeHills(std::span<const RimPoint> rim, float beyond, const StadiumLook& look) {
    const std::vector<RimPoint> cut = FinelyCut(rim);
    Geometry hills;
    // The ridges dip where the quarters meet, behind the goals and the halfway line, where both of their waves crest
    // together and would stand up in a spire.
    AddRidge(hills, cut, beyond,
             {.foot = 150,
              .crest = 240,
              .back = 340,
              .height = 40,
              .wave = -10,
              .longWaves = 2,
              .shortWaves = 5,
              .color = look.farHills});
    AddRidge(hills, cut, beyond,
             {.foot = 40,
              .crest = 95,
              .back = 150,
              .height = 20,
              .wave = -10,
              .longWaves = 3,
              .shortWaves = 7,
              .color = look.hills});
    return hills.Smooth(40);
}

}  // namespace korvalen
