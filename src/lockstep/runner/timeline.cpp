/*
 * Simulates ticks on the verified frame or on a predicted one and passes their events to the
 * listener. Both paths end in DeliverEvents, which remembers by tick what has been announced, so
 * that simulating a tick again does not repeat an unsynced event.
 */
#include "lockstep/runner/timeline.h"

#include <algorithm>

#include "base/log.h"

namespace korvalen::lockstep {

Timeline::Timeline(std::unique_ptr<FrameBase> initialFrame, RunnerListener& listener, RecorderSettings recording)
    : _verified(std::move(initialFrame)), _listener(&listener), _recorder(*_verified, recording) {
    constexpr size_t kEventsOfABusyTick = 16;
    for (std::vector<EventKey>& keys : _delivered) keys.reserve(kEventsOfABusyTick);
}

void Timeline::Start() {
    _hasStarted = true;
    _listener->OnGameStarted();
    DeliverEvents(*_verified);
}

void Timeline::Silence() {
    static RunnerListener nobody;
    _listener = &nobody;
}

void Timeline::Verify(const TickInputs& inputs) {
    _verified->SetTick(_verified->Number() + 1, true);
    _verified->Simulate(inputs);
    // The recorder must see the frame before DeliverEvents resets it.
    _recorder.Record(*_verified, inputs);
    DeliverEvents(*_verified);
    _listener->OnVerified(*_verified);
}

void Timeline::Predict(FrameBase& frame, const TickInputs& inputs) {
    frame.SetTick(frame.Number() + 1, false);
    frame.Simulate(inputs);
    DeliverEvents(frame);
}

void Timeline::ReportDesync(const DesyncReport& report) const {
    log::Error("{}", report.ToString());
    _listener->OnDesync(report);
}

void Timeline::DeliverEvents(FrameBase& frame) {
    // There are 61 slots, so ticks 69 and 130 share slot 8. Predictions at most 60 ticks ahead of
    // the verified frame never collide.
    std::vector<EventKey>& delivered = _delivered[static_cast<size_t>(frame.Number()) % _delivered.size()];
    _raisingFrame = &frame;
    for (size_t index = 0, count = frame.EventCount(); index < count; ++index) {
        const EventKey key = frame.EventKeyAt(index);
        const bool isDue = key.isSynced ? frame.IsVerified() : std::ranges::find(delivered, key) == delivered.end();
        if (!isDue) continue;
        if (!key.isSynced) delivered.push_back(key);
        // _listener is read anew each time, so a Silence from within OnEvent holds from the next
        // event.
        _listener->OnEvent(frame, index);
    }
    _raisingFrame = nullptr;
    frame.Reset();
    if (frame.IsVerified()) delivered.clear();
}

}  // namespace korvalen::lockstep
