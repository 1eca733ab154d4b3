#pragma once

#include <algorithm>
#include <bit>

#include "lockstep/math/fixed.h"

// What vectors of every dimension share: lengths and directions that are right for any components, however large or
// small, because some of them come from peers.
namespace korvalen::lockstep {

constexpr uint64_t RawSize(Fixed value) {
    const auto bits = static_cast<uint64_t>(value.Raw());
    return value < 0 ? 0 - bits : bits;
}

// How many bits the largest component has beyond the 30 whose squares can safely be summed; negative when fewer.
constexpr int ExcessBits(std::same_as<Fixed> auto... components) {
    return 34 - std::countl_zero((RawSize(components) | ...));
}

// Stops at the largest number.
Fixed LengthOf(std::same_as<Fixed> auto... components) {
    const int excess = std::max(0, ExcessBits(components...));
    const auto square = [excess](Fixed value) { return (RawSize(value) >> excess) * (RawSize(value) >> excess); };
    const uint64_t root = IntegerSqrt((square(components) + ...));
    return std::countl_zero(root) > excess ? Fixed::FromRaw(static_cast<int64_t>(root << excess)) : Fixed::Largest();
}

// Scales the components to length 1, unless all are zero.
void Normalize(std::same_as<Fixed> auto&... components) {
    const int excess = ExcessBits(components...);
    const auto rescale = [excess](Fixed value) {
        return Fixed::FromRaw(excess > 0 ? value.Raw() >> excess : value.Raw() << -excess);
    };
    ((components = rescale(components)), ...);

    const int64_t length = LengthOf(components...).Raw();
    if (length == 0) return;
    constexpr int kInverseBits = 60;
    constexpr int kShift = kInverseBits - Fixed::kFractionBits;
    const int64_t inverse = (int64_t{1} << kInverseBits) / length;
    ((components = Fixed::FromRaw((components.Raw() * inverse + (int64_t{1} << (kShift - 1))) >> kShift)), ...);
}

}  // namespace korvalen::lockstep
