#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/scene/frame_time.h"

namespace korvalen {

// A sequence of steps spread over frames, written as a coroutine and run by Component::StartRoutine:
//
//     Routine Banner::Flash(std::string text) {
//         Show(text);
//         co_await Wait(1.5F);
//         co_await FadeOut();  // another routine
//     }
//
// Write one as a member function that takes its parameters by value: references and a lambda's captures are gone by the
// time it resumes. A routine that is stopped runs the destructors of its locals.
class [[nodiscard]] Routine {
public:
    // What a suspended routine waits for. It is asked once a frame, from the frame after it began to wait.
    class Condition {
    public:
        virtual bool IsMet(const FrameTime& time) = 0;

        bool await_ready() const { return false; }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> routine) {
            routine.promise().condition = this;
        }
        void await_resume() const {}

    protected:
        ~Condition() = default;
    };

    struct promise_type {
        Condition* condition = nullptr;
        Routine* inner = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    ~Routine() {
        if (_coroutine) _coroutine.destroy();
    }

    bool IsDone() const { return _coroutine.done(); }

    // Runs up to the next wait, unless the present one is not over. Throws what the routine throws.
    void Advance(const FrameTime& time);

    // Awaiting a routine runs it to its end as a part of the awaiting one.
    bool await_ready() {
        _coroutine.resume();
        return IsDone();
    }
    void await_suspend(std::coroutine_handle<promise_type> outer) { outer.promise().inner = this; }
    void await_resume() const { RethrowError(); }

private:
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Routine(Coroutine coroutine) : _coroutine(coroutine) {}

    void Resume(const FrameTime& time);
    void RethrowError() const;

    Coroutine _coroutine;
};

class NextFrame final : public Routine::Condition {
    bool IsMet(const FrameTime&) override { return true; }
};

// Waits for seconds of scaled time.
class Wait final : public Routine::Condition {
public:
    explicit Wait(float seconds) : _left(seconds) {}

private:
    bool IsMet(const FrameTime& time) override { return (_left -= time.deltaTime) <= 0; }

    float _left;
};

class WaitRealtime final : public Routine::Condition {
public:
    explicit WaitRealtime(float seconds) : _left(seconds) {}

private:
    bool IsMet(const FrameTime& time) override { return (_left -= time.unscaledDeltaTime) <= 0; }

    float _left;
};

// Goes on in the same frame when the predicate holds already.
class WaitUntil final : public Routine::Condition {
public:
    explicit WaitUntil(std::function<bool()> predicate) : _predicate(std::move(predicate)) {}

    bool await_ready() const { return _predicate(); }

private:
    bool IsMet(const FrameTime&) override { return _predicate(); }

    std::function<bool()> _predicate;
};

}  // namespace korvalen
