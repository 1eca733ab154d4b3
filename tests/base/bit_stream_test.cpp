/*
 * Pins down the bit layout of the stream, its round trip and its bounds checks. Sample passes
 * through one Serialize method for both directions, with Encode and Decode around it. BitByBit
 * builds the same layout in the simplest way, as a reference for every offset and width.
 */
#include "base/bit_stream.h"

#include <array>
#include <vector>

#include <gtest/gtest.h>

namespace korvalen {
namespace {

struct Sample {
    bool flag = false;
    int32_t number = 0;
    float real = 0;
    std::optional<std::string> text;
    Bytes bytes;

    void Serialize(BitStream& stream) { stream.Serialize(flag, number, real, text, bytes); }
    bool operator==(const Sample&) const = default;
};

Bytes Encode(Sample sample) {
    std::array<uint8_t, 64> buffer;
    // Starting from ones shows any padding or zero bit that the writer fails to clear.
    buffer.fill(0xFF);
    BitStream stream = BitStream::Writing(buffer);
    stream.Serialize(sample);
    return stream.ToBytes();
}

Sample Decode(ByteView bytes) {
    // The stale values must be overwritten, even by a null text or an empty array.
    Sample sample{.text = "stale", .bytes = Bytes{9}};
    BitStream::Reading(bytes).Serialize(sample);
    return sample;
}

TEST(BitStream, PacksFromTheLowestBitAndPadsWithZeros) {
    // The flag takes bit 0, so the number is shifted by one: 0x0102 becomes 0x0204, and with the
    // flag 0x0205, stored as 05 02. The float 0x3F800000 starts at bit 33 and gives the 7f. A null
    // text is one set bit, and the empty array a set bit and a 16 bit length: 83 bits in all,
    // padded to 11 bytes.
    EXPECT_EQ(ToHex(Encode({.flag = true, .number = 0x0102, .real = 1})), "050200000000007f060000");
}

TEST(BitStream, ReadsBackWhatItWroteAndTellsNullFromEmpty) {
    for (const Sample& sample : {Sample{}, Sample{.text = ""}, Sample{true, -7, 0.1F, "Kö", Bytes{1, 2}}}) {
        EXPECT_EQ(Decode(Encode(sample)), sample);
    }
}

// The layout spelled out one bit at a time, lowest first.
struct BitByBit {
    std::vector<bool> bits;

    void Add(uint64_t value, int count) {
        for (int bit = 0; bit < count; ++bit) bits.push_back((value >> bit & 1) != 0);
    }

    std::string Hex() const {
        Bytes bytes((bits.size() + 7) / 8);
        for (size_t bit = 0; bit < bits.size(); ++bit) bytes[bit / 8] |= static_cast<uint8_t>(bits[bit] << bit % 8);
        return ToHex(bytes);
    }
};

TEST(BitStream, LaysOutEveryWidthAndByteArrayBitByBitAfterAnyOffset) {
    for (int offset = 0; offset < 8; ++offset) {
        for (int width = 0; width <= 64; ++width) {
            // Set bits above the width must not show.
            const uint64_t value = 0xA5C3'0F96'5AE1'7B2DULL;
            std::array<uint8_t, 16> buffer;
            buffer.fill(0xFF);
            BitStream writing = BitStream::Writing(buffer);
            writing.WriteBits(~uint64_t{0}, offset);
            writing.WriteBits(value, width);
            // The closing bit shows that the position moved on by exactly the width, even when
            // that is 0.
            writing.WriteBits(1, 1);
            BitByBit expected;
            expected.Add(~uint64_t{0}, offset);
            expected.Add(value, width);
            expected.Add(1, 1);
            ASSERT_EQ(ToHex(writing.Written()), expected.Hex()) << offset << " " << width;

            BitStream reading = BitStream::Reading(writing.Written());
            reading.ReadBits(offset);
            // Shifting a 64 bit value by 64 is undefined, so the full width has its own case.
            const uint64_t mask = width == 64 ? ~uint64_t{0} : (uint64_t{1} << width) - 1;
            EXPECT_EQ(reading.ReadBits(width), value & mask) << offset << " " << width;
        }
        // The sizes lie on and around multiples of 8 bytes. The largest needs 7 + 1 + 16 + 184 =
        // 208 bits, or 26 of the 32 bytes.
        for (const size_t size : {0, 1, 7, 8, 9, 16, 23}) {
            Bytes bytes(size);
            for (size_t index = 0; index < size; ++index) bytes[index] = static_cast<uint8_t>(0x81 + 37 * index);
            std::array<uint8_t, 32> buffer;
            buffer.fill(0xFF);
            BitStream writing = BitStream::Writing(buffer);
            writing.WriteBits(~uint64_t{0}, offset);
            writing.Serialize(bytes);
            BitByBit expected;
            expected.Add(~uint64_t{0}, offset);
            expected.Add(1, 1);
            expected.Add(size, 16);
            for (const uint8_t byte : bytes) expected.Add(byte, 8);
            ASSERT_EQ(ToHex(writing.Written()), expected.Hex()) << offset << " " << size;

            BitStream reading = BitStream::Reading(writing.Written());
            reading.ReadBits(offset);
            Bytes read;
            reading.Serialize(read);
            EXPECT_EQ(read, bytes) << offset << " " << size;
        }
    }
}

TEST(BitStream, RefusesToRunPastItsBuffer) {
    const Bytes whole = Encode({.text = "text"});
    // Every shorter prefix must throw, down to the one that lacks just the last byte.
    for (size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(Decode(ByteView(whole).first(size)), std::out_of_range) << size;
    }
    EXPECT_THROW(Encode({.text = std::string(64, 'x')}), std::out_of_range);
    EXPECT_THROW(BitStream::Reading(Bytes{2, 0, 0, 0, 0}).SerializeLength(0, 8), std::out_of_range);
}

}  // namespace
}  // namespace korvalen
