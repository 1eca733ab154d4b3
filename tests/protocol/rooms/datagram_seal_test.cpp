/*
 * Seals texts at the client's end of a random channel and opens them at the server's, to pin down
 * what Open refuses: bytes that were changed, cut short, sent back or opened before. The fixture
 * makes a fresh pair of seals for each test, so the count of sealed datagrams starts anew. Both
 * tests depend on the order of their calls to Open, because a success changes what the server
 * accepts next.
 */
#include "protocol/rooms/datagram_seal.h"

#include <gtest/gtest.h>

namespace korvalen::protocol {
namespace {

class DatagramSealTest : public testing::Test {
protected:
    Bytes Sealed(std::string_view text) {
        const ByteView datagram = client.Seal(AsBytes(text));
        return {datagram.begin(), datagram.end()};
    }

    // Declared before the two seals, whose initializers read it: members are initialized in the
    // order of their declaration.
    DatagramChannel channel = DatagramChannel::Random();
    DatagramSeal client{channel, DatagramSeal::End::Client};
    DatagramSeal server{channel, DatagramSeal::End::Server};
};

TEST_F(DatagramSealTest, OnlyTheOtherEndOpensAnUnalteredDatagram) {
    const Bytes datagram = Sealed("full throttle");
    EXPECT_EQ(AsText(datagram).find("throttle"), std::string_view::npos);

    // The cuts run from the empty datagram to one that lacks only its last byte.
    for (size_t index = 0; index < datagram.size(); ++index) {
        Bytes altered = datagram;
        altered[index] ^= 0x40;
        EXPECT_FALSE(server.Open(altered)) << "altered at " << index;
        EXPECT_FALSE(server.Open(ByteView(datagram).first(index))) << "cut at " << index;
    }
    EXPECT_FALSE(client.Open(datagram)) << "reflected";
    EXPECT_FALSE(DatagramSeal({channel.id, {}}, DatagramSeal::End::Server).Open(datagram)) << "another key";

    // None of the forgeries has used up the counter.
    EXPECT_EQ(AsText(server.Open(datagram).value()), "full throttle");
}

TEST_F(DatagramSealTest, OpensEachDatagramOnceUnlessItIsFarOutOfOrder) {
    std::vector<Bytes> sent;
    for (int count = 0; count < 200; ++count) sent.push_back(Sealed(""));

    // Datagram 199 moves the window: 136 lies 63 behind it and still opens, while 135 lies 64
    // behind and is refused though it never arrived before.
    const struct {
        int index;
        bool opens;
        bool isNewest = false;
    } arrivals[] = {{2, true, true},   {2, false}, {0, true},    {0, false},  {3, true, true}, {1, true},
                    {199, true, true}, {3, false}, {135, false}, {136, true}, {136, false}};
    for (const auto& arrival : arrivals) {
        ASSERT_EQ(server.Open(sent[arrival.index]).has_value(), arrival.opens) << arrival.index;
        // OpenedNewest is only asked about after a success; a refused arrival passes whatever it
        // says.
        EXPECT_TRUE(!arrival.opens || server.OpenedNewest() == arrival.isNewest) << arrival.index;
    }
}

}  // namespace
}  // namespace korvalen::protocol
