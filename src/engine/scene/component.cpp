/*
 * Runs a component's life by comparing, in Refresh, whether it should run with whether it does,
 * and calling its hooks at the changes. SetEnabled and BeginDestroy set a flag and leave the rest
 * to Refresh. Routines and timed calls both go to the scene's runner, while the component keeps
 * handles for stopping them.
 */
#include "engine/scene/component.h"

#include "engine/scene/routine_runner.h"
#include "engine/scene/scene.h"

namespace korvalen {
namespace {

Routine CallOnce(float delay, std::function<void()> call) {
    co_await Wait(delay);
    call();
}

Routine CallRepeatedly(float delay, float interval, std::function<void()> call) {
    // A delay of 1 and an interval of 2 call at about 1, 3 and 5.
    for (float wait = delay;; wait = interval) {
        co_await Wait(wait);
        call();
    }
}

}  // namespace

Scene& Component::GetScene() const {
    return _object->GetScene();
}

const FrameTime& Component::Time() const {
    return GetScene().Time();
}

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    if (_object) Refresh();
}

void Component::Refresh() {
    const auto isLive = [this] { return _object->IsActiveInHierarchy() && !_isBeingDestroyed; };
    if (!_isAwake) {
        if (!isLive() || GetScene().PostponesWaking(*this)) return;
        // Set before the call, so that a Refresh from within Awake does not wake it twice.
        _isAwake = true;
        Awake();
    }

    // Worked out after Awake, which may itself have disabled the component.
    const bool shouldRun = isLive() && _isEnabled;
    if (shouldRun == _isRunning) return;
    _isRunning = shouldRun;
    if (!shouldRun) return OnDisable();
    if (!std::exchange(_wasEnrolled, true)) GetScene().Enrol(*this);
    OnEnable();
}

void Component::BeginDestroy() {
    if (std::exchange(_isBeingDestroyed, true)) return;
    // The flag just set makes this call OnDisable if the component was running, ahead of
    // OnDestroy.
    Refresh();
    if (_isAwake) OnDestroy();
}

void Component::FinishDestroy() {
    StopAllRoutines();
    for (const TimedCall& call : _timedCalls) StopRoutine(call.routine);
    EndLifetime();
}

Handle<RunningRoutine> Component::StartRoutine(Routine routine) {
    if (HasEnded()) return nullptr;
    std::erase(_routines, nullptr);
    RunningRoutine& running = GetScene().Routines().Add(std::move(routine));
    // Listed before its first step, which runs at once and may call StopAllRoutines.
    _routines.emplace_back(running);
    GetScene().Routines().Advance(running);
    return running;
}

void Component::StopRoutine(const Handle<RunningRoutine>& routine) {
    if (routine) routine->Stop();
}

void Component::StopAllRoutines() {
    for (const Handle<RunningRoutine>& routine : _routines) StopRoutine(routine);
    _routines.clear();
}

void Component::Invoke(std::string name, float delay, std::function<void()> call) {
    AddTimedCall(std::move(name), CallOnce(delay, std::move(call)));
}

void Component::InvokeRepeating(std::string name, float delay, float interval, std::function<void()> call) {
    AddTimedCall(std::move(name), CallRepeatedly(delay, interval, std::move(call)));
}

void Component::AddTimedCall(std::string name, Routine routine) {
    if (HasEnded()) return;
    std::erase_if(_timedCalls, [](const TimedCall& call) { return !call.routine; });
    RunningRoutine& running = GetScene().Routines().Add(std::move(routine));
    _timedCalls.push_back({std::move(name), running});
    GetScene().Routines().Advance(running);
}

void Component::CancelInvoke(std::string_view name) {
    for (const TimedCall& call : _timedCalls) {
        // Stops every call of that name. The entries stay until AddTimedCall next sweeps out ended
        // ones.
        if (call.name == name) StopRoutine(call.routine);
    }
}

}  // namespace korvalen
