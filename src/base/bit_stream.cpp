/*
 * Moves values between variables and a bit-packed buffer through one shared position. ReadBits and
 * WriteBits do the packing, and the Serialize overloads build on them, with SerializeBytes as a
 * faster path for runs of bytes. Room is checked before the buffer is touched, so a single read or
 * write that throws leaves the position where it was. No types are stored, so a reader must make
 * the same calls in the same order as the writer.
 */
#include "base/bit_stream.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace korvalen {
namespace {

constexpr bool kTextPresentBit = false;
constexpr bool kBytesPresentBit = true;

constexpr unsigned LowBits(uint64_t value, int count) {
    return static_cast<unsigned>(value) & ((1U << count) - 1);
}

}  // namespace

void BitStream::RequireBits(uint64_t count) const {
    if (count <= BitsLeft()) return;
    throw std::out_of_range(IsReading() ? "the encoded bytes end early" : "the encoding does not fit its buffer");
}

uint64_t BitStream::ReadBits(int count) {
    RequireBits(count);
    uint64_t value = 0;
    for (int done = 0; done < count;) {
        const int offset = static_cast<int>(_position % 8);
        const int taken = std::min(8 - offset, count - done);
        // Reading 5 bits from bit 6 takes 2 from the first byte, then 3 from the next, which land
        // at bit 2 of the value.
        value |= uint64_t{LowBits(_bytes[_position / 8] >> offset, taken)} << done;
        done += taken;
        _position += taken;
    }
    return value;
}

void BitStream::WriteBits(uint64_t value, int count) {
    RequireBits(count);
    // A full buffer passes the check for zero bits, yet its position is past the last byte, so
    // nothing may be stored.
    if (count == 0) return;
    // A shift by 64 would be undefined, and a full-width value needs no mask.
    if (count < 64) value &= (uint64_t{1} << count) - 1;

    // The bits above the position are still zero: the first byte takes its share with an or, the others whole.
    const int offset = static_cast<int>(_position % 8);
    uint8_t* byte = _writable + _position / 8;
    *byte = static_cast<uint8_t>((offset == 0 ? 0 : *byte) | value << offset);
    // With 10 bits at offset 3, the first byte takes 5 and the next gets value >> 5, whose upper
    // three bits are zero for the following write.
    for (int done = 8 - offset; done < count; done += 8) *++byte = static_cast<uint8_t>(value >> done);
    _position += count;
}

void BitStream::SerializeBytes(std::span<uint8_t> bytes) {
    RequireBits(uint64_t{bytes.size()} * 8);
    if (_position % 8 == 0) {
        const size_t at = _position / 8;
        // An empty span may hold a null pointer, which memcpy must not be given.
        if (!bytes.empty()) {
            std::memcpy(IsReading() ? bytes.data() : _writable + at, IsReading() ? _bytes.data() + at : bytes.data(),
                        bytes.size());
        }
        _position += bytes.size() * 8;
        return;
    }

    // Off a byte's start, eight at a time: the first byte is the lowest of the word, so it goes first.
    size_t done = 0;
    for (; done + 8 <= bytes.size(); done += 8) {
        uint8_t* const eight = bytes.data() + done;
        if (IsReading()) {
            const uint64_t word = ReadBits(64);
            for (int index = 0; index < 8; ++index) eight[index] = static_cast<uint8_t>(word >> 8 * index);
        } else {
            uint64_t word = 0;
            for (int index = 0; index < 8; ++index) word |= uint64_t{eight[index]} << 8 * index;
            WriteBits(word, 64);
        }
    }
    for (; done < bytes.size(); ++done) Serialize(bytes[done]);
}

void BitStream::Serialize(float& value) {
    auto pattern = std::bit_cast<uint32_t>(value);
    Serialize(pattern);
    value = std::bit_cast<float>(pattern);
}

// presentBit is the bit value that means present, so a null text and a present byte array both
// send 1. When reading, the caller's isPresent is overwritten.
template <class Sequence>
void BitStream::SerializeSequence(Sequence& sequence, bool& isPresent, bool presentBit) {
    bool bit = isPresent == presentBit;
    Serialize(bit);
    isPresent = bit == presentBit;
    if (!isPresent) return sequence.clear();

    if (sequence.size() > std::numeric_limits<uint16_t>::max() && !IsReading()) {
        throw std::out_of_range("a text or byte array is too long to encode");
    }
    auto count = static_cast<uint16_t>(sequence.size());
    Serialize(count);
    // Checked before the resize, so a count of 65535 in a short input throws instead of
    // allocating.
    RequireBits(uint64_t{count} * 8);
    sequence.resize(count);
    SerializeBytes({reinterpret_cast<uint8_t*>(sequence.data()), sequence.size()});
}

void BitStream::Serialize(std::optional<std::string>& text) {
    bool isPresent = text.has_value();
    // SerializeSequence needs a string to fill or clear; the reset below turns it back into null.
    if (!isPresent) text.emplace();
    SerializeSequence(*text, isPresent, kTextPresentBit);
    if (!isPresent) text.reset();
}

void BitStream::Serialize(std::string& text) {
    bool isPresent = true;
    SerializeSequence(text, isPresent, kTextPresentBit);
}

void BitStream::Serialize(Bytes& bytes) {
    bool isPresent = true;
    SerializeSequence(bytes, isPresent, kBytesPresentBit);
}

size_t BitStream::SerializeLength(size_t length, size_t minBitsPerElement) {
    auto count = static_cast<uint32_t>(length);
    Serialize(count);
    RequireBits(uint64_t{count} * minBitsPerElement);
    return count;
}

}  // namespace korvalen
