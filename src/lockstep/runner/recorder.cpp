/*
 * Collects inputs, checksums and snapshots of verified frames, each only if asked for, and finds
 * the frame from which a replay can start.
 */
#include "lockstep/runner/recorder.h"

#include <algorithm>

namespace korvalen::lockstep {

Recorder::Recorder(const FrameBase& initialFrame, RecorderSettings settings)
    : _initialFrame(initialFrame.Clone()),
      _inputs(settings.recordsInputs ? std::make_shared<InputRecording>(initialFrame.Number()) : nullptr),
      _recordsChecksums(settings.recordsInputs && settings.recordsChecksums) {}

void Recorder::StartSnapshots(double bufferSeconds, int snapshotsPerSecond) {
    // A length or rate of zero or less turns snapshots off and discards those kept so far.
    if (bufferSeconds <= 0 || snapshotsPerSecond <= 0) return _snapshots.reset();

    // A rate above the tick rate divides to 0, which is raised to a snapshot every tick.
    _snapshotInterval = std::max(1, kTickRate / snapshotsPerSecond);
    // The two extra are for the part intervals at both ends.
    _snapshots.emplace(*_initialFrame, static_cast<size_t>(bufferSeconds * kTickRate / _snapshotInterval) + 2);
}

void Recorder::Record(const FrameBase& verified, const TickInputs& inputs) {
    const int32_t tick = verified.Number();
    if (_inputs) _inputs->Append(inputs);
    // Once per second of game time. _recordsChecksums is set only along with recordsInputs, so
    // _inputs is not null here.
    if (_recordsChecksums && tick % kTickRate == 0) _inputs->AddChecksum(tick, verified.CalculateChecksum());
    if (_snapshots && tick % _snapshotInterval == 0) _snapshots->Add(verified);
}

const FrameBase& Recorder::SnapshotFor(int32_t tick) const {
    const FrameBase* snapshot = _snapshots ? _snapshots->FindAtOrBefore(tick) : nullptr;
    return snapshot ? *snapshot : *_initialFrame;
}

}  // namespace korvalen::lockstep
