#include "base/bit_stream.h"

#include <algorithm>
#include <bit>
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
        value |= uint64_t{LowBits(_bytes[_position / 8] >> offset, taken)} << done;
        done += taken;
        _position += taken;
    }
    return value;
}

void BitStream::WriteBits(uint64_t value, int count) {
    RequireBits(count);
    for (int done = 0; done < count;) {
        const int offset = static_cast<int>(_position % 8);
        const int taken = std::min(8 - offset, count - done);
        uint8_t& byte = _writable[_position / 8];
        byte = static_cast<uint8_t>((offset == 0 ? 0 : byte) | LowBits(value >> done, taken) << offset);
        done += taken;
        _position += taken;
    }
}

void BitStream::Serialize(float& value) {
    auto pattern = std::bit_cast<uint32_t>(value);
    Serialize(pattern);
    value = std::bit_cast<float>(pattern);
}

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
    RequireBits(uint64_t{count} * 8);
    sequence.resize(count);
    for (auto& element : sequence) Serialize(element);
}

template <class Sequence>
void BitStream::SerializeOptional(std::optional<Sequence>& sequence, bool presentBit) {
    bool isPresent = sequence.has_value();
    if (!isPresent) sequence.emplace();
    SerializeSequence(*sequence, isPresent, presentBit);
    if (!isPresent) sequence.reset();
}

void BitStream::Serialize(std::optional<std::string>& text) {
    SerializeOptional(text, kTextPresentBit);
}

void BitStream::Serialize(std::optional<Bytes>& bytes) {
    SerializeOptional(bytes, kBytesPresentBit);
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
