#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace korvalen {

class Tweens;

// Tweens, pauses and calls laid out on one timeline, which is itself a tween. A step is set up before it is added; from
// then on the sequence plays it. A step whose own owner ends is left out.
class Sequence final : public Tween {
public:
    Sequence(const Lifetime& owner, Tweens& tweens) : Tween(owner, 0), _tweens(tweens) {}

    // After everything so far.
    Sequence& Append(Tween& step);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

    // Together with the step appended last, once that step's delay is over.
    Sequence& Join(Tween& step);

    // At a time of its own.
    Sequence& Insert(float time, Tween& step);
    Sequence& InsertCallback(float time, std::function<void()> callback);

private:
    struct Step {
        float start;
        float end;
        std::shared_ptr<Tween> tween;
    };

    void Show(float fraction, int increments) override;
    void EndLoop(float lastFraction, float nextFraction) override;
    bool BelongsTo(const Lifetime& owner) const override;

    Tweens& _tweens;
    std::vector<Step> _steps;  // by start time
    float _joinTime = 0;
    float _shownFraction = kBeforeStart;
};

}  // namespace korvalen
