/*
 * Computes a checksum bytewise, using a table built at compile time.
 */
#include "sim/frame/crc64.h"

#include <array>

namespace korvalen::sim {
namespace {

constexpr uint64_t kReflectedPolynomial = 0x95AC9329AC4BC9B5;

// An entry holds the result of eight single-bit steps for its byte, which one look-up then
// replaces.
constexpr auto kTable = [] {
    std::array<uint64_t, 256> table{};
    for (size_t byte = 0; byte < table.size(); ++byte) {
        uint64_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ ((crc & 1) != 0 ? kReflectedPolynomial : 0);
        table[byte] = crc;
    }
    return table;
}();

}  // namespace

// Empty input gives 0.
uint64_t Crc64(ByteView bytes) {
    uint64_t crc = 0;
    for (const uint8_t byte : bytes) crc = kTable[(crc ^ byte) & 0xFF] ^ crc >> 8;
    return crc;
}

}  // namespace korvalen::sim
