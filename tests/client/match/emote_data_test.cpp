/*
 * Pins the sixteen bytes of an emote and the refusal of malformed ones.
 */
#include "client/match/emote_data.h"

#include <gtest/gtest.h>

namespace korvalen {
namespace {

TEST(EmoteData, IsFourLittleEndianNumbersAndIsCheckedOnArrival) {
    const EmoteData emote{{3, 2, sim::EntityTypes::Car}, 5};
    EXPECT_EQ(ToHex(emote.ToByteArray()), "03000000020000000200000005000000");
    EXPECT_EQ(EmoteData::FromByteArray(emote.ToByteArray()), emote);

    // In turn: a byte short, a byte long, a first number of 6, a first number of 0 with a third of
    // 1, and last numbers of 6 and ffffffff.
    for (const char* hex :
         {"030000000200000002000000050000", "0300000002000000020000000500000000", "06000000020000000200000005000000",
          "00000000020000000100000005000000", "03000000020000000200000006000000", "030000000200000002000000ffffffff"}) {
        EXPECT_FALSE(EmoteData::FromByteArray(*FromHex(hex))) << hex;
    }
}

}  // namespace
}  // namespace korvalen
