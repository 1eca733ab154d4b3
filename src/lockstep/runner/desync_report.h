#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "lockstep/runner/tick_inputs.h"

namespace korvalen::lockstep {

// Two runs that should be identical are not: two peers, or a replay and its recording.
struct DesyncReport {
    int32_t tick = 0;
    std::array<std::optional<uint64_t>, kMaxSeats>
        checksums;          // By seat. A replay gives the recorded one, then its own.
    std::string frameDump;  // Our frame of that tick, if it is still kept.

    std::string ToString() const;
};

}  // namespace korvalen::lockstep
