#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace korvalen {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InBounce(float t) {
    // Four parabolic hops, each half as long as the next, of which the last is cut off at its top.
    float foot = 0;
    for (float halfWidth = 0.125F / 2.75F;; foot += 2 * halfWidth, halfWidth *= 2) {
        const float fromTop = t - foot - halfWidth;
        if (fromTop <= halfWidth) return 7.5625F * (halfWidth * halfWidth - fromTop * fromTop);
    }
}

// The "in" curve of each family, in the order of Ease. The other two forms are made of it.
constexpr std::array<float (*)(float), 8> kInCurves{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158F * t - 1.70158F); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3F); },
    InBounce,
};

}  // namespace

float Evaluate(Ease ease, float time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    if (ease == Ease::Linear) return time;

    enum Form { In, Out, InOut, FormCount };
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kInCurves[index / FormCount];
    switch (index % FormCount) {
        case In: return in(time);
        case Out: return 1 - in(1 - time);
        default: return time < 0.5F ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

}  // namespace korvalen
