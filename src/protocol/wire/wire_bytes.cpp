/*
 * Writes and reads numbers of variable length and runs of bytes; every read goes through
 * WireReader::Raw, which checks the remaining size first.
 */
#include "protocol/wire/wire_bytes.h"

#include <algorithm>

namespace korvalen::protocol {

namespace {

constexpr uint8_t kMoreFollows = 0x80;
constexpr uint8_t kDigitMask = 0x7f;
constexpr int kDigitBits = 7;

}  // namespace

void WireWriter::Unsigned(uint64_t value) {
    // 300 becomes AC 02: its low seven bits, 2C, with the top bit set, then 2.
    for (; value > kDigitMask; value >>= kDigitBits) _bytes.push_back(static_cast<uint8_t>(value) | kMoreFollows);
    _bytes.push_back(static_cast<uint8_t>(value));
}

// The sign goes into the lowest bit, so that small negative numbers stay short.
void WireWriter::Signed(int64_t value) {
    // The shift by 63 gives all ones for a negative value, so 1 becomes 2, -1 becomes 1 and -3
    // becomes 5.
    Unsigned((static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63));
}

void WireWriter::Raw(ByteView bytes) {
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

void WireWriter::Block(ByteView bytes) {
    Unsigned(bytes.size());
    Raw(bytes);
}

uint64_t WireReader::Unsigned() {
    uint64_t value = 0;
    for (int shift = 0;; shift += kDigitBits) {
        const uint8_t byte = Raw(1)[0];
        // Nine bytes carry 63 bits, so a tenth may add only one more and cannot announce another.
        RequireWellFormed(shift < 63 || byte <= 1, "a number is too long");
        value |= static_cast<uint64_t>(byte & kDigitMask) << shift;
        if (!(byte & kMoreFollows)) return value;
    }
}

int64_t WireReader::Signed() {
    const uint64_t folded = Unsigned();
    // Undoes the folding: 5 gives 2 ^ -1 = -3.
    return static_cast<int64_t>(folded >> 1) ^ -static_cast<int64_t>(folded & 1);
}

ByteView WireReader::Raw(uint64_t size) {
    RequireWellFormed(size <= _rest.size(), "it ends too soon");
    const ByteView bytes = _rest.first(static_cast<size_t>(size));
    _rest = _rest.subspan(bytes.size());
    return bytes;
}

void WireReader::CopyTo(std::span<uint8_t> destination) {
    std::ranges::copy(Raw(destination.size()), destination.begin());
}

}  // namespace korvalen::protocol
