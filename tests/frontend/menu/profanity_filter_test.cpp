/*
 * Checks which names a word list with mixed line ends, a blank line and regex characters refuses.
 */
#include "frontend/menu/widgets/profanity_filter.h"

#include <gtest/gtest.h>

namespace korvalen {
namespace {

TEST(ProfanityFilter, SeesThroughCapitalsAndPunctuationAndIgnoresEmptyLines) {
    const ProfanityFilter filter("darn\r\n\nheck\nc++\n");
    for (const char* name : {"DARN", "oh d.a r1n!", "xxHeckxx"}) EXPECT_TRUE(filter.IsNameNotOk(name)) << name;
    // A dot, a space or a digit inside the word does not hide it, but a hyphen does.
    for (const char* name : {"Guest1234567", "d-arn", ""}) EXPECT_FALSE(filter.IsNameNotOk(name)) << name;
    // The blank line adds no alternative, and the plus signs are escaped because they would
    // otherwise be quantifiers.
    EXPECT_EQ(filter.FillForbiddenWordsString(), R"(\b(?:darn|heck|c\+\+)\b)");
}

}  // namespace
}  // namespace korvalen
