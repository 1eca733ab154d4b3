/*
 * Keeps started routines in a list whose nodes never move, so references to them hold while a
 * routine starts others.
 */
#include "engine/scene/routine_runner.h"

namespace korvalen {

RunningRoutine& RoutineRunner::Add(Routine routine) {
    return _routines.emplace_back(std::move(routine), _time.frameCount);
}

void RoutineRunner::Advance(RunningRoutine& running) {
    if (running.HasEnded() || running._routine.IsDone()) return;
    running._routine.Advance(_time);
    if (running._routine.IsDone()) running.Stop();
}

void RoutineRunner::AdvanceAll() {
    for (RunningRoutine& running : _routines) {
        // One added this frame is left out, so its first wait is asked from the next frame on.
        if (running._startFrame != _time.frameCount) Advance(running);
    }
}

void RoutineRunner::RemoveEnded() {
    _routines.remove_if([](const RunningRoutine& running) { return running.HasEnded(); });
}

}  // namespace korvalen
