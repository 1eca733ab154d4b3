/*
 * Steps a coroutine through its waits, going down to the innermost awaited routine and returning
 * to an awaiting one once that is done.
 */
#include "engine/scene/routine.h"

namespace korvalen {

void Routine::Advance(const FrameTime& time) {
    Resume(time);
    RethrowError();
}

void Routine::Resume(const FrameTime& time) {
    promise_type& promise = _coroutine.promise();
    if (promise.inner) {
        promise.inner->Resume(time);
        if (!promise.inner->IsDone()) return;
    } else if (promise.condition && !promise.condition->IsMet(time)) {
        return;
    }
    // Cleared first, because the resumed coroutine may set its next wait.
    promise.inner = nullptr;
    promise.condition = nullptr;
    _coroutine.resume();
}

void Routine::RethrowError() const {
    if (const std::exception_ptr error = _coroutine.promise().error) std::rethrow_exception(error);
}

}  // namespace korvalen
