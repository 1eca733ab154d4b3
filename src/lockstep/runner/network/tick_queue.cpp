/*
 * Holds ticks in a deque whose front is the one after the last popped, with empty slots for gaps.
 * Adding a range fills slots and moves _receivedThrough along the unbroken run. Pop hands out
 * ticks from that run only, and holds one back while its player data has not come.
 */
#include "lockstep/runner/network/tick_queue.h"

#include <algorithm>

namespace korvalen::lockstep {
namespace {

constexpr int32_t kBackedUpTicks = 4096;

// Anything further ahead is dropped, and comes again once it is missed.
constexpr size_t kMaxTicks = 4 * kBackedUpTicks;

// More than a relay keeps for a whole run.
constexpr size_t kMaxPlayerDataCount = 8192;

}  // namespace

TickQueue::TickQueue(int32_t startFrame, int seatCount)
    : _seatCount(seatCount), _poppedThrough(startFrame), _receivedThrough(startFrame) {}

void TickQueue::Add(const TickRange& range) {
    int32_t tick = range.firstTick - 1;
    for (const ConfirmedTick& confirmed : range.ticks) {
        if (++tick <= _receivedThrough) continue;
        // With 100 popped, tick 103 gets index 2. The check above has dropped ticks up to
        // _receivedThrough, which is never behind _poppedThrough, so the index cannot be negative.
        const auto index = static_cast<size_t>(tick - _poppedThrough - 1);
        if (index >= kMaxTicks) continue;
        if (index >= _ticks.size()) _ticks.resize(index + 1);
        _ticks[index] = confirmed;
    }
    // The last tick is noted even if it was dropped above, so that it can still count as missing.
    NoteTick(tick);
    while (Has(_receivedThrough + 1)) ++_receivedThrough;
}

void TickQueue::Add(PlayerDataNotice notice) {
    if (_playerData.size() < kMaxPlayerDataCount) _playerData[{notice.tick, notice.seat}] = std::move(notice.data);
}

void TickQueue::NoteTick(int32_t tick) {
    _newestTick = std::max(_newestTick, tick);
}

std::optional<TickInputs> TickQueue::Pop() {
    // The views given out by the previous call point into _playerData, so its entries are dropped
    // only now.
    DropPoppedPlayerData();
    if (_poppedThrough == _receivedThrough) return std::nullopt;

    const ConfirmedTick& confirmed = *_ticks.front();
    TickInputs inputs;
    for (int seat = 0; seat < _seatCount; ++seat) {
        inputs.seats[seat] = {confirmed.seats[seat].controls.ToBytes(), confirmed.seats[seat].flags};
        if ((confirmed.seatsWithData >> seat & 1) == 0) continue;

        const auto data = _playerData.find({_poppedThrough + 1, seat});
        // Nothing has been taken off yet, so the next call tries the same tick again.
        if (data == _playerData.end()) return std::nullopt;
        inputs.playerData[seat] = data->second;
    }
    _ticks.pop_front();
    ++_poppedThrough;
    return inputs;
}

// With 100 received, 105 newest and 104 already here, the answer is 3: ticks 101 to 103.
uint8_t TickQueue::MissingTicks() const {
    uint8_t count = 0;
    while (count < UINT8_MAX && _receivedThrough + count < _newestTick && !Has(_receivedThrough + count + 1)) ++count;
    return count;
}

bool TickQueue::IsBackedUp() const {
    return _receivedThrough - _poppedThrough > kBackedUpTicks;
}

bool TickQueue::Has(int32_t tick) const {
    // A tick already popped gives a negative difference, which becomes a huge index and fails the
    // bound below.
    const auto index = static_cast<size_t>(tick - _poppedThrough - 1);
    return index < _ticks.size() && _ticks[index].has_value();
}

void TickQueue::DropPoppedPlayerData() {
    _playerData.erase(_playerData.begin(), _playerData.lower_bound({_poppedThrough + 1, 0}));
}

}  // namespace korvalen::lockstep
