#pragma once

#include "lockstep/runner/desync_report.h"
#include "lockstep/runner/frame_base.h"

namespace korvalen::lockstep {

// What a runner asks of its game and tells it, always from inside Tick or Advance. A listener may shut the runner down
// but must not destroy it.
class RunnerListener {
public:
    virtual ~RunnerListener() = default;

    // Once, before anything else. The local seats are known by now.
    virtual void OnGameStarted() {}

    // Once for each tick of each local seat.
    virtual InputBytes PollInput(int /*seat*/) { return {}; }

    // The frame's event at that index has happened.
    virtual void OnEvent(const FrameBase& /*frame*/, size_t /*index*/) {}

    virtual void OnVerified(const FrameBase& /*frame*/) {}

    // A rollback has changed the tick that was last shown. The difference between the two is the jump to ease out.
    virtual void OnCorrected(const FrameBase& /*mispredicted*/, const FrameBase& /*corrected*/) {}

    virtual void OnDesync(const DesyncReport& /*report*/) {}

    // The relay has no seat for us, or no longer has the ticks that we need. The runner will not advance.
    virtual void OnRefused() {}
};

}  // namespace korvalen::lockstep
