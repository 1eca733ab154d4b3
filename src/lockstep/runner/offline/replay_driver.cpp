/*
 * Feeds recorded inputs to the timeline one tick at a time, and compares checksums wherever the
 * recording has one.
 */
#include "lockstep/runner/offline/replay_driver.h"

#include <stdexcept>

namespace korvalen::lockstep {

ReplayDriver::ReplayDriver(Timeline& timeline, std::shared_ptr<const InputRecording> recording)
    : OfflineDriver(timeline), _recording(std::move(recording)) {
    if (!_recording || _recording->StartFrame() > timeline.Verified().Number()) {
        throw std::invalid_argument("A replay needs the recorded inputs from its initial frame on");
    }
}

void ReplayDriver::RunNextTick(Timeline& timeline) {
    // This reference follows the timeline: after Verify, its number is that of the tick just run.
    const FrameBase& frame = timeline.Verified();
    timeline.Verify(_recording->InputsOf(frame.Number() + 1));

    const std::optional<uint64_t> recorded = _recording->ChecksumOf(frame.Number());
    // Once the replay has strayed, later checksums are not compared, so it is reported only once.
    if (!recorded || _hasStrayed) return;
    const uint64_t replayed = frame.CalculateChecksum();
    _hasStrayed = replayed != *recorded;
    if (_hasStrayed) timeline.ReportDesync({frame.Number(), {recorded, replayed}, frame.DumpFrame()});
}

}  // namespace korvalen::lockstep
