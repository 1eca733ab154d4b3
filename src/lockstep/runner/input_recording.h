#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "lockstep/runner/tick_inputs.h"

namespace korvalen::lockstep {

// The inputs of a run's verified ticks, from which a replay runs them again. It can be replayed while it still grows.
class InputRecording {
public:
    // The first tick to be appended is the one after `startFrame`.
    explicit InputRecording(int32_t startFrame);

    void Append(const TickInputs& inputs);
    void AddChecksum(int32_t tick, uint64_t checksum) { _checksums[tick] = checksum; }

    int32_t StartFrame() const { return _startFrame; }
    int32_t LastTick() const { return _startFrame + static_cast<int32_t>(_ticks.size()); }

    // The player data is borrowed from the recording. Throws std::out_of_range for a tick that is not recorded.
    TickInputs InputsOf(int32_t tick) const;

    std::optional<uint64_t> ChecksumOf(int32_t tick) const;

private:
    int32_t _startFrame;
    std::vector<SeatInputs> _ticks;
    std::map<std::pair<int32_t, int>, Bytes> _playerData;  // By tick and seat.
    std::map<int32_t, uint64_t> _checksums;
};

}  // namespace korvalen::lockstep
