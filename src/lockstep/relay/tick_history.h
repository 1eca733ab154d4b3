#pragma once

#include <deque>
#include <vector>

#include "lockstep/relay/tick_packing.h"

namespace korvalen::lockstep {

// Every tick that a relay has confirmed, packed in blocks of a second. Past its size limit it forgets the oldest.
class TickHistory {
public:
    // This many of the newest ticks can be had in any range.
    static constexpr int32_t kRecentTicks = 180;

    explicit TickHistory(size_t maxSize) : _maxSize(maxSize) {}

    void Append(const ConfirmedTick& tick);

    // 0 before the first.
    int32_t NewestTick() const { return _newestTick; }
    bool HasForgotten(int32_t tick) const { return tick <= _forgottenTicks; }

    // Packs the recent ticks from `first` to `last`, or as many of the newest of them as fit.
    Bytes PackRecent(int32_t first, int32_t last, size_t maxSize = SIZE_MAX) const;

    struct Block {
        int32_t lastTick = 0;
        Bytes packedTicks;
    };

    // The block that holds a tick which is confirmed and not forgotten.
    Block BlockOf(int32_t tick) const;

private:
    static constexpr int32_t kBlockTicks = kMaxPackedTicks;

    void SealBlock();

    size_t _maxSize;
    size_t _size = 0;
    int32_t _newestTick = 0;
    int32_t _forgottenTicks = 0;
    std::deque<Bytes> _blocks;
    std::vector<ConfirmedTick> _recent;
};

}  // namespace korvalen::lockstep
