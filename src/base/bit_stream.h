#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "base/bytes.h"

namespace korvalen {

// Packs values without alignment: stream bit n is bit n % 8 of byte n / 8, and a value goes in lowest bit first.
//
// A stream either reads or writes, and Serialize does whichever that is, so one function describes a record in both
// directions. The stream borrows its buffer. Running past its end throws std::out_of_range.
class BitStream {
public:
    static BitStream Reading(ByteView bytes) { return {bytes, nullptr}; }
    static BitStream Writing(std::span<uint8_t> buffer) { return {buffer, buffer.data()}; }

    bool IsReading() const { return _writable == nullptr; }
    size_t BitPosition() const { return _position; }
    size_t BitsLeft() const { return _bytes.size() * 8 - _position; }

    // The bytes written so far, the last one padded with zero bits.
    ByteView Written() const { return _bytes.first((_position + 7) / 8); }
    Bytes ToBytes() const { return {Written().begin(), Written().end()}; }

    // Up to 64 bits at a time.
    uint64_t ReadBits(int count);
    void WriteBits(uint64_t value, int count);

    // A bool takes one bit; any other integer or enumeration its full width.
    template <class T>
        requires std::integral<T> || std::is_enum_v<T>
    void Serialize(T& value) {
        constexpr int kBits = std::same_as<T, bool> ? 1 : sizeof(T) * 8;
        if (IsReading()) {
            value = static_cast<T>(ReadBits(kBits));
        } else {
            WriteBits(static_cast<uint64_t>(value), kBits);
        }
    }

    void Serialize(float& value);

    // A bit that is set for null, then a 16-bit count and the UTF-8 bytes.
    void Serialize(std::optional<std::string>& text);

    // Text as the optional text. Bytes likewise, but with a bit that is set when present. Null reads as empty.
    void Serialize(std::string& text);
    void Serialize(Bytes& bytes);

    // A record describes itself with a member `void Serialize(BitStream&)`.
    template <class Record>
        requires requires(Record& record, BitStream& stream) { record.Serialize(stream); }
    void Serialize(Record& record) {
        record.Serialize(*this);
    }

    template <class... Values>
        requires(sizeof...(Values) > 1)
    void Serialize(Values&... values) {
        (Serialize(values), ...);
    }

    // A 32-bit array length. Reading refuses one whose elements, of at least the given size, cannot all follow.
    size_t SerializeLength(size_t length, size_t minBitsPerElement);

private:
    BitStream(ByteView bytes, uint8_t* writable) : _bytes(bytes), _writable(writable) {}

    void RequireBits(uint64_t count) const;

    template <class Sequence>
    void SerializeSequence(Sequence& sequence, bool& isPresent, bool presentBit);
    // Each byte where Serialize(uint8_t&) would put it, but copied whole or eight at a time.
    void SerializeBytes(std::span<uint8_t> bytes);

    ByteView _bytes;
    uint8_t* _writable;
    size_t _position = 0;
};

}  // namespace korvalen
