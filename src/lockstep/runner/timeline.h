#pragma once

#include <array>
#include <memory>
#include <vector>

#include "lockstep/runner/recorder.h"
#include "lockstep/runner/runner_listener.h"

namespace korvalen::lockstep {

// The prediction stops this far beyond the verified frame, so a dead link freezes the game rather than invent it.
constexpr int32_t kMaxPredictedTicks = kTickRate;

// What the runner's modes share: the verified frame, its recording, and the delivery of events.
//
// A synced event is delivered from the verified frame only. Any other is delivered by the first simulation of its tick
// that raises it, and is not taken back.
class Timeline {
public:
    Timeline(std::unique_ptr<FrameBase> initialFrame, RunnerListener& listener, RecorderSettings recording);

    // Tells the listener that the game has started, and of the initial frame's events.
    void Start();
    bool HasStarted() const { return _hasStarted; }

    // The listener hears nothing more.
    void Silence();
    RunnerListener& Listener() const { return *_listener; }

    // Each runs the frame's next tick and delivers its events.
    void Verify(const TickInputs& inputs);
    void Predict(FrameBase& frame, const TickInputs& inputs);

    void ReportDesync(const DesyncReport& report) const;

    const FrameBase& Verified() const { return *_verified; }

    // The frame whose event is being delivered, if any is.
    const FrameBase* RaisingFrame() const { return _raisingFrame; }

    Recorder& Recording() { return _recorder; }
    const Recorder& Recording() const { return _recorder; }

private:
    void DeliverEvents(FrameBase& frame);

    std::unique_ptr<FrameBase> _verified;
    RunnerListener* _listener;
    Recorder _recorder;
    bool _hasStarted = false;
    const FrameBase* _raisingFrame = nullptr;

    // For each tick that is not yet verified, the unsynced events that have been delivered.
    std::array<std::vector<EventKey>, kMaxPredictedTicks + 1> _delivered;
};

}  // namespace korvalen::lockstep
