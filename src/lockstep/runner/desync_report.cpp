/*
 * Formats a desync report as text, leaving out seats without a checksum; the number in brackets is
 * the seat's index.
 */
#include "lockstep/runner/desync_report.h"

#include <fmt/core.h>

namespace korvalen::lockstep {

std::string DesyncReport::ToString() const {
    std::string text = fmt::format("Checksums differ at tick {}:", tick);
    for (size_t seat = 0; seat < checksums.size(); ++seat) {
        if (checksums[seat]) text += fmt::format(" [{}] {:016x}", seat, *checksums[seat]);
    }
    return text + '\n' + frameDump;
}

}  // namespace korvalen::lockstep
