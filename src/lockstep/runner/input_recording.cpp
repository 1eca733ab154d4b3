/*
 * Stores a run's inputs by tick. Seat inputs lie in a vector, tick n at index n - _startFrame - 1,
 * while player data has an entry only where a seat sent some.
 */
#include "lockstep/runner/input_recording.h"

namespace korvalen::lockstep {

InputRecording::InputRecording(int32_t startFrame) : _startFrame(startFrame) {
    constexpr size_t kLongMatch = 5 * 60 * kTickRate;
    _ticks.reserve(kLongMatch);
}

void InputRecording::Append(const TickInputs& inputs) {
    _ticks.push_back(inputs.seats);
    for (int seat = 0; seat < kMaxSeats; ++seat) {
        const ByteView data = inputs.playerData[seat];
        // LastTick() already counts the tick pushed above, so the push must come first.
        if (!data.empty()) _playerData[{LastTick(), seat}].assign(data.begin(), data.end());
    }
}

TickInputs InputRecording::InputsOf(int32_t tick) const {
    TickInputs inputs{.seats = _ticks.at(static_cast<size_t>(tick - _startFrame - 1))};
    // The keys from {tick, 0} up to but not including {tick + 1, 0} are this tick's seats.
    const auto end = _playerData.lower_bound({tick + 1, 0});
    for (auto entry = _playerData.lower_bound({tick, 0}); entry != end; ++entry) {
        inputs.playerData[entry->first.second] = entry->second;
    }
    return inputs;
}

std::optional<uint64_t> InputRecording::ChecksumOf(int32_t tick) const {
    const auto found = _checksums.find(tick);
    if (found == _checksums.end()) return std::nullopt;
    return found->second;
}

}  // namespace korvalen::lockstep
