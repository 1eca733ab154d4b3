/*
 * Turns time into progress, by a named formula or by authored keys. Of each named family only the
 * "in" curve is written out; the other forms mirror or halve it, so the table must keep the order
 * of the enum. Keys from data are checked as they are read, which ties an error to its node, and
 * the constructor checks the keys of every curve again.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>
#include <stdexcept>

#include "base/data_node.h"

namespace korvalen {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float InBounce(float t) {
    // Four parabolic hops, each half as long as the next, of which the last is cut off at its top.
    float foot = 0;
    // The hops start at 0, 1/11, 3/11 and 7/11. The last has a half width of 4/11, so its top is
    // at time 1, where 7.5625 times the square of 4/11 is 1. Any time up to 1 therefore returns by
    // the fourth round.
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
    // The ends are answered here because not every formula meets them: the exponential one gives 2
    // to the power of -10 at time 0.
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    if (ease == Ease::Linear) return time;

    enum Form { In, Out, InOut, FormCount };
    // OutCubic is 7 places after InSine; 7 / 3 picks the third curve and 7 % 3 the Out form.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kInCurves[index / FormCount];
    switch (index % FormCount) {
        case In: return in(time);
        case Out: return 1 - in(1 - time);
        // For the quadratic curve, time 0.25 gives 0.125 and time 0.75 gives 0.875. The halves
        // meet at 0.5 because each "in" curve ends at 1.
        default: return time < 0.5F ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

EaseCurve::EaseCurve(std::vector<Key> keys) : _keys(std::move(keys)) {
    // Equal times are refused too, as they would make Evaluate divide by a span of 0.
    const auto isOutOfOrder = [](const Key& left, const Key& right) { return left.time >= right.time; };
    if (_keys.empty() || std::ranges::adjacent_find(_keys, isOutOfOrder) != _keys.end()) {
        throw std::invalid_argument("an easing curve needs keys in rising time");
    }
}

float EaseCurve::Evaluate(float time) const {
    // Finds the first key later than the time, so a time exactly on a key starts the segment after
    // it.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return _keys.front().value;
    if (next == _keys.end()) return _keys.back().value;

    const Key& from = *std::prev(next);
    const Key& to = *next;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Slopes are per unit of time while t runs from 0 to 1, hence the factor span. Between values
    // 0 and 1 at times 0 and 2, with slopes 1 and 0, time 1 gives 0.5 + 0.125 * 2 = 0.75.
    return (2 * t3 - 3 * t2 + 1) * from.value + (t3 - 2 * t2 + t) * span * from.slope + (-2 * t3 + 3 * t2) * to.value +
           (t3 - t2) * span * to.slope;
}

void Read(const DataNode& node, EaseCurve& curve) {
    std::vector<EaseCurve::Key> keys;
    for (const DataNode& element : node.Elements()) {
        EaseCurve::Key& key = keys.emplace_back();
        element.Get("time", key.time);
        element.Get("value", key.value);
        element.GetOptional("slope", key.slope);
        element.Require(keys.size() == 1 || keys[keys.size() - 2].time < key.time, "keys must come in rising time");
    }
    node.Require(!keys.empty(), "an easing curve needs a key");
    // Assigned last, so keys that are refused leave the curve as it was.
    curve = EaseCurve(std::move(keys));
}

}  // namespace korvalen
