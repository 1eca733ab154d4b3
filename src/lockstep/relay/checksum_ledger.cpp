/*
 * Files each reported checksum in a ring slot for its tick and compares it with the other seats'
 * there.
 */
#include "lockstep/relay/checksum_ledger.h"

namespace korvalen::lockstep {

std::optional<DesyncNotice> ChecksumLedger::Add(int seat, const ChecksumReport& report) {
    DesyncNotice& entry = _ticks[static_cast<size_t>(report.tick / kChecksumInterval) % _ticks.size()];
    // Ticks 0 and 1920 share slot 0: the newer wipes it, the older is dropped.
    if (report.tick % kChecksumInterval != 0 || report.tick < entry.tick) return std::nullopt;
    if (report.tick > entry.tick) entry = {.tick = report.tick};
    entry.checksums[seat] = report.checksum;

    for (int other = 0; other < kMaxSeats; ++other) {
        // A seat without a checksum yet cannot differ.
        if (entry.checksums[other].value_or(report.checksum) == report.checksum) continue;
        if (_isInNotice[seat] || _isInNotice[other]) continue;
        _isInNotice[seat] = _isInNotice[other] = true;
        return entry;
    }
    return std::nullopt;
}

}  // namespace korvalen::lockstep
