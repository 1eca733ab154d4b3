/*
 * Rounds sizes up to an alignment.
 */
#include "sim/bots/bt_utils.h"

#include <bit>
#include <stdexcept>

#include <fmt/core.h>

namespace korvalen::sim::BTUtils {

int RoundUpToAlignment(int size, int alignment) {
    if (alignment < 1 || alignment > 64 || !std::has_single_bit(static_cast<unsigned>(alignment))) {
        throw std::logic_error(fmt::format("Invalid Alignment: {}", alignment));
    }
    // Negating a power of two gives a mask that clears the low bits: for 5 and 4, 8 & -4 is 8.
    return (size + alignment - 1) & -alignment;
}

}  // namespace korvalen::sim::BTUtils
