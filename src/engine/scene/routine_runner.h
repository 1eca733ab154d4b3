#pragma once

#include <list>

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace korvalen {

// A routine that has been started. A handle to it dies when it ends or is stopped.
class RunningRoutine : public Lifetime {
public:
    RunningRoutine(Routine routine, int64_t startFrame) : _routine(std::move(routine)), _startFrame(startFrame) {}

    // A routine that stops itself still runs up to its next wait.
    void Stop() { EndLifetime(); }

private:
    friend class RoutineRunner;

    Routine _routine;
    int64_t _startFrame;
};

// Resumes a scene's routines once a frame, oldest first.
class RoutineRunner {
public:
    explicit RoutineRunner(const FrameTime& time) : _time(time) {}

    // A routine is added first and begun later, so that its owner can already stop it during its first step.
    RunningRoutine& Add(Routine routine);
    void Advance(RunningRoutine& running);

    void AdvanceAll();
    void RemoveEnded();

    size_t Count() const { return _routines.size(); }

private:
    const FrameTime& _time;
    std::list<RunningRoutine> _routines;
};

}  // namespace korvalen
