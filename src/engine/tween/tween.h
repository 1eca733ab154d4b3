#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/lifetime.h"
#include "engine/tween/ease.h"

namespace korvalen {

enum class Loop {
    Restart,
    Yoyo,         // every second loop runs backwards
    Incremental,  // each loop goes on from where the last one ended
};

// A change spread over time. It plays from the next tween phase of the frame and reads its start value only then.
//
// The scene owns it, and drops it when it completes, is killed or its owner ends. A reference to it is therefore good
// for setting it up; keep a Handle, or give it an id, to reach it later.
class Tween : public Lifetime {
public:
    static constexpr int kEndless = -1;

    virtual ~Tween() = default;

    Tween& SetEase(Ease ease);  // OutQuad unless set; a sequence has none of its own
    Tween& SetEase(EaseCurve curve);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, Loop loop = Loop::Restart);
    Tween& SetId(std::string id);
    Tween& SetRelative();       // the end value is an offset from the start value
    Tween& SetUnscaled();       // runs on real time
    Tween& KeepWhenComplete();  // so that it can be restarted
    Tween& OnComplete(std::function<void()> callback);

    Tween& Play();
    Tween& Pause();
    void Restart();  // from the beginning of its delay
    void Rewind();   // back to the start value, paused
    void Kill() { EndLifetime(); }

    bool IsPlaying() const { return IsLive() && !_isPaused && !_isComplete; }

    // Seconds from the beginning of the delay to the end of the last loop; infinite for an endless tween.
    float TotalDuration() const;

protected:
    Tween(const Lifetime& owner, float duration) : _duration(duration), _owner(owner) {}

    // The fraction that a rewound tween shows: the start value, with nothing that happens at the start done yet.
    static constexpr float kBeforeStart = -1;

    // Shows the state at a fraction of one loop, after so many whole incremental loops.
    virtual void Show(float fraction, int increments) = 0;

    // Called between two loops, where the state jumps or turns round.
    virtual void EndLoop(float /*lastFraction*/, float /*nextFraction*/) {}

    // Whether killing the owner's tweens kills this one.
    virtual bool BelongsTo(const Lifetime& owner) const { return _owner.Watches(owner); }

    // The share of the change shown at a fraction of the loop.
    float Eased(float fraction) const;

    float _duration;
    Ease _ease = Ease::OutQuad;
    std::optional<EaseCurve> _curve;  // in place of the ease when set
    bool _isRelative = false;

private:
    friend class Sequence;
    friend class Tweens;

    bool IsLive() const { return !HasEnded() && _owner.IsAlive(); }
    void Advance(float seconds);

    // Goes to a time since the beginning of the delay, forwards or backwards.
    void Seek(double time);
    float FractionAtEndOf(int loop) const { return _loop == Loop::Yoyo && loop % 2 == 1 ? 0 : 1; }

    Watcher _owner;
    std::string _id;
    std::function<void()> _onComplete;
    float _delay = 0;
    int _loopCount = 1;
    Loop _loop = Loop::Restart;
    double _time = 0;
    int _currentLoop = 0;
    bool _hasBegun = false;
    bool _isComplete = false;
    bool _isPaused = false;
    bool _isUnscaled = false;
    bool _isKeptWhenComplete = false;
    bool _isInSequence = false;
};

// Takes any number, vector or colour from its value at the start to an end value.
template <class Value>
class ValueTween final : public Tween {
public:
    using Getter = std::function<Value()>;
    using Setter = std::function<void(const Value&)>;

    ValueTween(const Lifetime& owner, Getter get, Setter set, const Value& end, float duration)
        : Tween(owner, duration), _get(std::move(get)), _set(std::move(set)), _start(end), _change(end) {}

private:
    void Show(float fraction, int increments) override {
        if (_get) {
            _start = std::exchange(_get, nullptr)();
            if (!_isRelative) _change = _change - _start;
        }
        _set(_start + _change * (Eased(fraction) + static_cast<float>(increments)));
    }

    Getter _get;  // dropped once the start value has been read
    Setter _set;
    Value _start;
    Value _change;
};

}  // namespace korvalen
