/*
 * Holds the parts of the fixed-point number that need the stream, the data nodes or a square root.
 * Numbers that are read pass through one range check, and roots are taken on raw integers, so that
 * no floating-point rounding enters them.
 */
#include "lockstep/math/fixed.h"

#include <algorithm>
#include <array>
#include <bit>

#include <fmt/core.h>

#include "base/bit_stream.h"
#include "base/data_node.h"

namespace korvalen::lockstep {
namespace {

// For each top byte of a 16-bit number, an upper bound of that number's root.
constexpr auto kRootBounds = [] {
    std::array<uint16_t, 256> bounds{};
    uint32_t root = 0;
    // The bounds only grow, so one climbing root serves the whole table. The last is 256, one more
    // than a byte holds.
    for (uint32_t top = 0; top < bounds.size(); ++top) {
        while (root * root < (top + 1) << 8) ++root;
        bounds[top] = static_cast<uint16_t>(root);
    }
    return bounds;
}();

}  // namespace

void Fixed::Serialize(BitStream& stream) {
    stream.Serialize(_raw);
}

void Read(const DataNode& node, Fixed& value) {
    value = ReadBetween(node, -1'000'000, 1'000'000);
}

Fixed ReadBetween(const DataNode& node, Fixed min, Fixed max) {
    const Fixed value = Fixed::FromDouble(node.AsDouble());
    // The check sees the rounded number, so 1.000001 passes a maximum of 1.
    if (value < min || value > max) {
        node.Fail(fmt::format("must be between {:.7g} and {:.7g}", min.AsDouble(), max.AsDouble()));
    }
    return value;
}

Fixed Sqrt(Fixed value) {
    if (value <= 0) return 0;
    const auto raw = static_cast<uint64_t>(value.Raw());
    // The root halves the fraction bits, so 16 more are put in first: 4 is raw 2^18, shifted 2^34,
    // root 2^17, which is 2. Where they don't fit, the root is shifted by 8 instead and its low
    // bits are zero.
    if (std::countl_zero(raw) >= Fixed::kFractionBits) return Fixed::FromRaw(IntegerSqrt(raw << Fixed::kFractionBits));
    return Fixed::FromRaw(int64_t{IntegerSqrt(raw)} << Fixed::kFractionBits / 2);
}

// Newton's method from a table's guess. Each step doubles the correct bits and never lands below the root.
uint32_t IntegerSqrt(uint64_t value) {
    if (value == 0) return 0;
    const int halfShift = std::countl_zero(value) / 2;
    // An even shift by 2n scales the root by exactly 2^n. The top byte is now at least 64, so the
    // guess is never zero as a divisor.
    const uint64_t scaled = value << 2 * halfShift;

    const uint32_t guess = uint32_t{kRootBounds[scaled >> 56]} << 8;
    const uint64_t better = uint64_t{(guess + static_cast<uint32_t>(scaled >> 32) / guess) / 2 + 1} << 16;
    // The cap keeps root * root within 64 bits in the loop, which then steps down to the exact
    // floor.
    uint64_t root = std::min<uint64_t>((better + scaled / better) / 2, UINT32_MAX) >> halfShift;
    while (root * root > value) --root;
    return static_cast<uint32_t>(root);
}

}  // namespace korvalen::lockstep
