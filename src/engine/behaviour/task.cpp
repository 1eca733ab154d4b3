/*
 * Keeps the running flag that decides whether a tick starts a task afresh and whether an abort
 * reaches it.
 */
#include "engine/behaviour/task.h"

#include <utility>

namespace korvalen::behaviour {

Status Task::Tick() {
    if (!_isRunning) OnStart();
    const Status status = OnUpdate();
    _isRunning = status == Status::Running;
    return status;
}

void Task::Abort() {
    if (std::exchange(_isRunning, false)) OnAbort();
}

}  // namespace korvalen::behaviour
