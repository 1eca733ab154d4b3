/*
 * Keeps ticks in two forms: the newest unpacked, for any range, and complete blocks packed, until
 * the size limit drops the oldest.
 */
#include "lockstep/relay/tick_history.h"

namespace korvalen::lockstep {

void TickHistory::Append(const ConfirmedTick& tick) {
    _recent.push_back(tick);
    if (++_newestTick % kBlockTicks == 0) SealBlock();
}

Bytes TickHistory::PackRecent(int32_t first, int32_t last, size_t maxSize) const {
    // The last element is _newestTick. If that is 200, ticks 181 to 190 are the first 10 of the
    // last 20.
    const auto sinceFirst = std::span(_recent).last(static_cast<size_t>(_newestTick) - first + 1);
    return PackTicks(sinceFirst.first(static_cast<size_t>(last) - first + 1), last, maxSize);
}

TickHistory::Block TickHistory::BlockOf(int32_t tick) const {
    const int32_t ticksBefore = (tick - 1) / kBlockTicks * kBlockTicks;
    // With 120 ticks forgotten, tick 130 has 120 before its block and so index 0. An index past
    // the sealed blocks means the unfinished one, which is packed afresh.
    const auto index = static_cast<size_t>((ticksBefore - _forgottenTicks) / kBlockTicks);
    if (index < _blocks.size()) return {ticksBefore + kBlockTicks, _blocks[index]};
    return {_newestTick, PackRecent(ticksBefore + 1, _newestTick)};
}

void TickHistory::SealBlock() {
    _blocks.push_back(PackRecent(_newestTick - kBlockTicks + 1, _newestTick));
    _size += _blocks.back().size();
    while (_size > _maxSize) {
        _size -= _blocks.front().size();
        _blocks.pop_front();
        _forgottenTicks += kBlockTicks;
    }
    if (_recent.size() > kRecentTicks) _recent.erase(_recent.begin(), _recent.end() - kRecentTicks);
}

}  // namespace korvalen::lockstep
