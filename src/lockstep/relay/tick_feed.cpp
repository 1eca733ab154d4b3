/*
 * Keeps one player supplied with ticks by two routes. Acknowledge records what the player has and
 * lacks; each Send then puts out a datagram of the newest ticks and either repairs a reported gap
 * or streams whole blocks of history. A feed that is created after the first tick starts by
 * streaming.
 */
#include "lockstep/relay/tick_feed.h"

#include <algorithm>
#include <utility>

#include "lockstep/relay/relay_transport.h"
#include "lockstep/relay/tick_history.h"

namespace korvalen::lockstep {
namespace {

constexpr int kBlocksPerSend = 16;
constexpr int32_t kMaxUnacknowledgedTicks = 150 * kTickRate;

constexpr int32_t kTicksBetweenRepairs = 5;
constexpr int32_t kTicksPerRepairDatagram = 20;
constexpr int32_t kTicksPerRepair = 3 * kTicksPerRepairDatagram;

}  // namespace

TickFeed::TickFeed(RelayTransport& transport, const TickHistory& history, int32_t actor)
    : _transport(transport), _history(history), _actor(actor), _isStreaming(history.NewestTick() > 0) {}

void TickFeed::Acknowledge(const InputReport& report, uint32_t arrivedAtMs, int32_t newestPressTick) {
    _nextUpdate.arrivalOffsetMs = static_cast<int32_t>(arrivedAtMs - report.sentAtMs);
    if (!report.presses.empty()) _nextUpdate.newestPressTick = newestPressTick;

    // Progress never goes back, and a claim beyond the newest tick is ignored. The timing and
    // press fields above are taken even from such a report.
    if (report.receivedThrough < _receivedThrough || report.receivedThrough > _history.NewestTick()) return;
    _receivedThrough = report.receivedThrough;
    _missingThrough = std::min(_receivedThrough + report.missingTicks, _history.NewestTick());
}

bool TickFeed::Send(const Bytes& newestTicks) {
    _nextUpdate.packedTicks = newestTicks;
    _transport.SendDatagram(_actor, Encode(std::exchange(_nextUpdate, {})));

    // Repair may switch to streaming, which then begins in this same call.
    if (!_isStreaming) Repair();
    return !_isStreaming || Stream();
}

bool TickFeed::Stream() {
    _streamedThrough = std::max(_streamedThrough, _receivedThrough);
    for (int sent = 0; sent < kBlocksPerSend && _streamedThrough < _history.NewestTick(); ++sent) {
        if (_history.HasForgotten(_streamedThrough + 1)) return false;
        if (_streamedThrough - _receivedThrough >= kMaxUnacknowledgedTicks) break;

        TickHistory::Block block = _history.BlockOf(_streamedThrough + 1);
        _transport.SendReliable(_actor, Encode(TickUpdate{.packedTicks = std::move(block.packedTicks)}));
        _streamedThrough = block.lastTick;
    }
    _isStreaming = _streamedThrough < _history.NewestTick();
    return true;
}

void TickFeed::Repair() {
    // Ticks already handed to the reliable stream will arrive by it, so they are not repaired.
    const int32_t first = std::max(_receivedThrough, _streamedThrough) + 1;
    const int32_t newest = _history.NewestTick();
    if (first > _missingThrough || newest < _nextRepairTick) return;

    // PackRecent reaches back only kRecentTicks, so a gap that starts earlier goes to the stream.
    if (newest - first >= TickHistory::kRecentTicks) {
        _isStreaming = true;
        return;
    }

    // With 100 received and ticks missing through 150, last is min(150, 160) = 150, and the
    // datagrams hold 101-120, 121-140 and 141-150.
    const int32_t last = std::min(_missingThrough, first + kTicksPerRepair - 1);
    for (int32_t from = first; from <= last; from += kTicksPerRepairDatagram) {
        const int32_t to = std::min(last, from + kTicksPerRepairDatagram - 1);
        _transport.SendDatagram(_actor, Encode(TickUpdate{.packedTicks = _history.PackRecent(from, to)}));
    }
    _nextRepairTick = newest + kTicksBetweenRepairs;
    // Only a fresh report asks again, so nothing is repeated to a player who has fallen silent.
    _missingThrough = 0;
}

}  // namespace korvalen::lockstep
