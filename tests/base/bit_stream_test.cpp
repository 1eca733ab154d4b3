#include "base/bit_stream.h"

#include <array>

#include <gtest/gtest.h>

namespace korvalen {
namespace {

struct Sample {
    bool flag = false;
    int32_t number = 0;
    float real = 0;
    std::optional<std::string> text;
    std::optional<Bytes> bytes;

    void Serialize(BitStream& stream) { stream.Serialize(flag, number, real, text, bytes); }
    bool operator==(const Sample&) const = default;
};

Bytes Encode(Sample sample) {
    std::array<uint8_t, 64> buffer;
    buffer.fill(0xFF);
    BitStream stream = BitStream::Writing(buffer);
    stream.Serialize(sample);
    return stream.ToBytes();
}

Sample Decode(ByteView bytes) {
    Sample sample{.text = "stale", .bytes = Bytes{9}};
    BitStream::Reading(bytes).Serialize(sample);
    return sample;
}

TEST(BitStream, PacksFromTheLowestBitAndPadsWithZeros) {
    EXPECT_EQ(ToHex(Encode({.flag = true, .number = 0x0102, .real = 1})), "050200000000007f02");
}

TEST(BitStream, ReadsBackWhatItWroteAndTellsNullFromEmpty) {
    for (const Sample& sample :
         {Sample{}, Sample{.text = "", .bytes = Bytes{}}, Sample{true, -7, 0.1F, "Kö", {{1, 2}}}}) {
        EXPECT_EQ(Decode(Encode(sample)), sample);
    }
}

TEST(BitStream, RefusesToRunPastItsBuffer) {
    const Bytes whole = Encode({.text = "text"});
    for (size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(Decode(ByteView(whole).first(size)), std::out_of_range) << size;
    }
    EXPECT_THROW(Encode({.text = std::string(64, 'x')}), std::out_of_range);
    EXPECT_THROW(BitStream::Reading(Bytes{2, 0, 0, 0, 0}).SerializeLength(0, 8), std::out_of_range);
}

}  // namespace
}  // namespace korvalen
