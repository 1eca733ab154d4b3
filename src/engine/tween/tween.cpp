/*
 * Turns running time into the state that a tween shows. Advance adds the frame's seconds and hands
 * the sum to Seek, which works out the loop and the fraction within it for the subclass's EndLoop
 * and Show. Rewind goes through Seek too, with a time before the delay. The setters only store
 * values and return the tween for chaining.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <limits>

namespace korvalen {

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    // Eased prefers a curve, so one left here would override the named ease.
    _curve.reset();
    return *this;
}

Tween& Tween::SetEase(EaseCurve curve) {
    _curve = std::move(curve);
    return *this;
}

float Tween::Eased(float fraction) const {
    if (!_curve || fraction == kBeforeStart) return Evaluate(_ease, fraction);
    return _curve->Evaluate(fraction);
}

Tween& Tween::SetDelay(float seconds) {
    _delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, Loop loop) {
    _loopCount = count == kEndless ? kEndless : std::max(count, 1);
    _loop = loop;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    _id = std::move(id);
    return *this;
}

Tween& Tween::SetRelative() {
    _isRelative = true;
    return *this;
}

Tween& Tween::SetUnscaled() {
    _isUnscaled = true;
    return *this;
}

Tween& Tween::KeepWhenComplete() {
    _isKeptWhenComplete = true;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

Tween& Tween::Play() {
    _isPaused = false;
    return *this;
}

Tween& Tween::Pause() {
    _isPaused = true;
    return *this;
}

void Tween::Restart() {
    Rewind();
    Play();
}

void Tween::Rewind() {
    Pause();
    // Without a delay, a time of 0 would already count as begun, so -1 is used to land before it.
    Seek(-1);
    _time = 0;
}

float Tween::TotalDuration() const {
    if (_loopCount == kEndless) return std::numeric_limits<float>::infinity();
    return _delay + _duration * static_cast<float>(_loopCount);
}

void Tween::Advance(float seconds) {
    Seek(_time + seconds);
    // A completion callback that restarts the tween clears the flag, which spares the tween here.
    if (_isComplete && !_isKeptWhenComplete) Kill();
}

void Tween::Seek(double time) {
    const bool isAtEnd = time >= TotalDuration();
    if (!IsLive() || (isAtEnd && _isComplete)) return;
    _time = time;
    _isComplete = isAtEnd;

    if (time < _delay) {
        _currentLoop = 0;
        if (std::exchange(_hasBegun, false)) Show(kBeforeStart, 0);
        return;
    }
    _hasBegun = true;

    // With a delay of 1, a duration of 2 and three Yoyo loops, time 4.5 gives 1.75: loop 1,
    // elapsed 0.75, shown as 0.25 because odd loops run backwards.
    const double loopsDone = _duration > 0 ? (time - _delay) / _duration : 0;
    const int loop = isAtEnd ? _loopCount - 1 : static_cast<int>(loopsDone);
    if (loop > _currentLoop) EndLoop(FractionAtEndOf(_currentLoop), 1 - FractionAtEndOf(loop));
    _currentLoop = loop;

    const float elapsed = isAtEnd ? 1 : static_cast<float>(loopsDone - loop);
    // EndLoop may have run something that ended the tween or its owner, so both are tested again,
    // and once more after Show.
    if (IsLive()) Show(FractionAtEndOf(loop) == 1 ? elapsed : 1 - elapsed, _loop == Loop::Incremental ? loop : 0);
    if (_isComplete && _onComplete && IsLive()) _onComplete();
}

}  // namespace korvalen
