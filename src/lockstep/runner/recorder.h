#pragma once

#include <memory>
#include <optional>

#include "lockstep/runner/input_recording.h"
#include "lockstep/runner/snapshot_buffer.h"

namespace korvalen::lockstep {

struct RecorderSettings {
    bool recordsInputs = false;
    bool recordsChecksums = false;  // With the inputs, so that a replay can tell when it strays.
};

// Keeps what replays need of a run's verified frames.
class Recorder {
public:
    Recorder(const FrameBase& initialFrame, RecorderSettings settings);

    // From now on keeps enough snapshots to cover the last `bufferSeconds`.
    void StartSnapshots(double bufferSeconds, int snapshotsPerSecond);

    void Record(const FrameBase& verified, const TickInputs& inputs);

    // Null unless inputs are recorded.
    std::shared_ptr<const InputRecording> Inputs() const { return _inputs; }

    // The newest snapshot at or before the tick, or else the run's initial frame. Use it before the next tick.
    const FrameBase& SnapshotFor(int32_t tick) const;

private:
    std::unique_ptr<FrameBase> _initialFrame;
    std::shared_ptr<InputRecording> _inputs;
    bool _recordsChecksums;
    std::optional<SnapshotBuffer> _snapshots;
    int _snapshotInterval = 1;
};

}  // namespace korvalen::lockstep
