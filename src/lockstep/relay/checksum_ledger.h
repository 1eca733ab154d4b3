#pragma once

#include <array>
#include <optional>

#include "lockstep/relay/messages.h"

namespace korvalen::lockstep {

// Compares the checksums that the players report for the last half minute's ticks.
class ChecksumLedger {
public:
    // Returns the notice for everyone when the report shows a desync. Once a game has diverged every later tick differs
    // too, so each seat sets off one notice at most.
    std::optional<DesyncNotice> Add(int seat, const ChecksumReport& report);

private:
    std::array<DesyncNotice, 64> _ticks{};
    std::array<bool, kMaxSeats> _isInNotice{};
};

}  // namespace korvalen::lockstep
