#pragma once

namespace korvalen::sim::BTUtils {

// The alignment is a power of two up to 64; any other throws std::logic_error.
int RoundUpToAlignment(int size, int alignment);

// The room that a node's record of this size takes.
inline int RoundUp(int size) {
    return RoundUpToAlignment(size, 4);
}

}  // namespace korvalen::sim::BTUtils
