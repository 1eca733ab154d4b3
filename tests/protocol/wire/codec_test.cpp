/*
 * Checks the encoding of messages through one sample type that has a field of each interesting
 * kind, and the text form of addresses. Whole frames are packed, cut into pieces and read back
 * through FrameReader and Decode. Bodies written by hand, byte by byte, must each be refused with
 * the error that fits, so these cases also fix the layout of the encoding.
 */
#include <climits>

#include <gtest/gtest.h>

#include "protocol/transport/address.h"
#include "protocol/wire/message.h"
#include "support/error_message.h"

namespace korvalen::protocol {
namespace {

enum class Colour : uint8_t { Blue, Orange };

// An empty sample takes six bytes, one for each field: two values, the length of the name, the
// mark of the optional, and two counts. That is why five zeros end too soon and seven leave a byte
// over.
struct Sample {
    static constexpr MessageType kType = TypeOf(Topic::Rooms, 200);

    bool flag = false;
    Colour colour = Colour::Blue;
    std::string name;
    std::optional<int16_t> small;
    std::map<int64_t, std::variant<uint64_t, Bytes>> entries;
    std::vector<Sample> children;

    bool operator==(const Sample&) const = default;
    void Describe(auto& fields) {
        // The order here is the order of the bytes, so moving a field breaks the cases below that
        // are written by hand.
        fields(flag, AtMost(colour, Colour::Orange), AtMost(name, 3), small, entries, children);
    }
};

TEST(Codec, FramesSurviveAnySplitOfTheStream) {
    // The keys and the number in the map are the extremes of their types, and the two empty
    // children take the decoder through its recursion.
    const Sample sent{true,    Colour::Orange, "abc", -300, {{INT64_MIN, UINT64_MAX}, {INT64_MAX, Bytes{0, 255}}},
                      {{}, {}}};
    const Bytes frameBytes = Pack(sent, 70'000);
    Bytes stream = frameBytes;
    stream.insert(stream.end(), frameBytes.begin(), frameBytes.end());

    // From single bytes up to both frames at once, so a cut falls at every place in the stream.
    for (size_t piece = 1; piece <= stream.size(); ++piece) {
        FrameReader reader(kLargestFrameToServer);
        int received = 0;
        for (size_t start = 0; start < stream.size(); start += piece) {
            reader.Append(ByteView(stream).subspan(start, std::min(piece, stream.size() - start)));
            // A loop, not a single call, because one piece may complete both frames.
            while (const std::optional<Frame> frame = reader.Next()) {
                EXPECT_EQ(std::pair(frame->type, frame->request), std::pair(Sample::kType, 70'000u));
                EXPECT_EQ(Decode<Sample>(frame->body), sent);
                ++received;
            }
        }
        EXPECT_EQ(received, 2);
    }
}

TEST(Codec, RefusesWhatNoEncoderWritesOrALimitForbids) {
    Sample deep;
    // Wraps the sample once for each allowed level, which makes it one level deeper than the
    // limit.
    for (int depth = 0; depth < Decoder::kDeepestNesting; ++depth) deep = Sample{.children = {deep}};

    // Numbers are in groups of seven bits, lowest first, and 128 marks that more follows. So 128,
    // 128, 4 is 4 * 16384 = 65536, too much for 16 bits, and 255, 255, 255, 127 asks for 268435455
    // children. In the case of the unknown choice, 2 is the index of a third alternative where the
    // variant has two.
    const std::pair<Bytes, std::string> cases[] = {
        {{0, 0, 0, 0, 0}, "it ends too soon"},
        {{0, 0, 200, 200, 1}, "it ends too soon"},
        {{0, 0, 0, 0, 0, 0, 0}, "bytes are left over"},
        {{2}, "a number is out of range"},
        {{0, 0, 0, 1, 128, 128, 4}, "a number is out of range"},
        {Bytes(11, 255), "a number is too long"},
        {{0, 2}, "a value is out of range"},
        {Encode(Sample{.name = "abcd"}), "a field is too long"},
        {{0, 0, 0, 0, 1, 0, 2}, "a choice is unknown"},
        {{0, 0, 0, 0, 2, 7, 0, 0, 7, 0, 0}, "a key is repeated"},
        {{0, 0, 0, 0, 0, 255, 255, 255, 127}, "it has too many elements"},
        {Encode(deep), "it is nested too deeply"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(ErrorMessage<MalformedMessage>([&] { Decode<Sample>(testCase.first); }), testCase.second);
    }
}

TEST(HostAndPort, ReadsWhatItWritesAndNothingElse) {
    for (const char* text : {"example.org:7420", "10.0.0.1:0", "[::1]:65535"}) {
        EXPECT_EQ(HostAndPort::Parse(text).value().ToString(), text);
    }
    // 65536 is one above the highest port, and an IPv6 host without brackets is refused because
    // its colons can't be told from the port's.
    for (const char* text : {"", "host", "host:", ":80", "host:65536", "host:-1", "host:80x", "::1:80"}) {
        EXPECT_FALSE(HostAndPort::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace korvalen::protocol
