#pragma once

#include <vector>

namespace korvalen {

class DataNode;

// How a tween's progress follows its time. "In" starts gently, "Out" ends gently.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Exactly 0 at time 0 and 1 at time 1; the back and elastic curves overshoot in between.
float Evaluate(Ease ease, float time);

// An authored easing: keys of time and value, each with the curve's slope there, joined by cubic Hermite segments.
// It holds its first value before the first key and its last value after the last.
class EaseCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;
    };

    EaseCurve() : EaseCurve({{0, 0, 1}, {1, 1, 1}}) {}  // linear

    // At least one key, in rising time.
    explicit EaseCurve(std::vector<Key> keys);

    float Evaluate(float time) const;

private:
    std::vector<Key> _keys;
};

// An array of keys such as {"time": 0.5, "value": 1.2, "slope": 0}; the slope may be left out for 0.
void Read(const DataNode& node, EaseCurve& curve);

}  // namespace korvalen
