/*
 * Arranges tweens on a common timeline and shows a moment of it by seeking every step to its own
 * local time. Adding a step fixes its start and may lengthen the whole; the steps stay sorted by
 * start, which Show depends on.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/tween/tweens.h"

namespace korvalen {

Sequence& Sequence::Append(Tween& step) {
    // Joined steps start after this step's delay: appended at 2 with a delay of 0.5, it is joined
    // at 2.5.
    _joinTime = _duration + step._delay;
    return Insert(_duration, step);
}

Sequence& Sequence::AppendInterval(float seconds) {
    _joinTime = _duration;
    _duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    _joinTime = _duration;
    return InsertCallback(_duration, std::move(callback));
}

Sequence& Sequence::Join(Tween& step) {
    return Insert(_joinTime, step);
}

Sequence& Sequence::Insert(float time, Tween& step) {
    const float end = time + step.TotalDuration();
    // Checked before the step is marked or stored.
    if (!std::isfinite(end)) throw std::logic_error("an endless tween cannot be a step of a sequence");
    step._isInSequence = true;
    // A step goes after those with the same start, so equal starts keep the order in which they
    // were added.
    _steps.insert(std::ranges::upper_bound(_steps, time, {}, &Step::start), {time, end, _tweens.Share(step)});
    _duration = std::max(_duration, end);
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    return Insert(time, _tweens.After(*this, 0, std::move(callback)));
}

void Sequence::Show(float fraction, int /*increments*/) {
    // A fixed negative time also puts a sequence of no length before its start, where multiplying
    // would give 0.
    const float time = fraction < 0 ? -1 : fraction * _duration;
    const bool isForward = fraction >= std::exchange(_shownFraction, fraction);

    // Where steps move the same value, the one nearest to the time shown must write last.
    for (size_t i = 0; i < _steps.size() && IsLive() && _shownFraction == fraction; ++i) {
        // The loop stops once a step ends the sequence or shows it at another fraction, so an
        // outdated time is not written over the newer one.
        const Step& step = _steps[isForward ? i : _steps.size() - 1 - i];
        // A step from 2 to 3 gets -0.5 at time 1.5, and its exact total duration at time 5.
        step.tween->Seek(time >= step.end ? step.tween->TotalDuration() : time - step.start);
    }
}

void Sequence::EndLoop(float lastFraction, float nextFraction) {
    Show(lastFraction, 0);
    // When the next loop starts lower, all steps are first taken back to before their start, last
    // one first.
    if (nextFraction < lastFraction) Show(kBeforeStart, 0);
}

bool Sequence::BelongsTo(const Lifetime& owner) const {
    return Tween::BelongsTo(owner) ||
           std::ranges::any_of(_steps, [&](const Step& step) { return step.tween->BelongsTo(owner); });
}

}  // namespace korvalen
