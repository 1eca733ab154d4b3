/*
 * Checks the way from text to placed glyphs: tags become styled characters, these are laid out in
 * a box, and fonts turn codes into bitmaps. Box widths are measured with the same fonts that lay
 * out the text, so the cases hold no glyph widths of their own.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "base/asset_store.h"
#include "base/utf8.h"
#include "engine/text/fonts.h"

namespace korvalen {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    // The glyphs as text, with a bar where a new line begins.
    static std::string Lines(const TextLayout& layout) {
        std::u32string text;
        for (size_t index = 0; index < layout.glyphs.size(); ++index) {
            // A line break is seen only as a change of pen height, so glyphs of one line must
            // share theirs. Line feeds and the spaces at a wrap leave no glyph behind.
            if (index > 0 && layout.glyphs[index].pen.y != layout.glyphs[index - 1].pen.y) text += '|';
            text += layout.glyphs[index].character.code;
        }
        return utf8::Encode(text);
    }

    float WidthOf(std::string_view text) { return MeasureText(fonts, text, {}, 0).x; }

    Fonts fonts{AssetStore::Shipped()};
};

TEST_F(TextLayoutTest, TagsNestInRichTextAndAnythingElseIsLiteral) {
    const auto styled =
        StyleCharacters("a<color=#FF0000>b<size=11><b>c</b></size></color>d", {.isRich = true, .pointSize = 2});
    ASSERT_EQ(styled.size(), 4U);
    EXPECT_EQ(styled[1].color, Color::Rgb(0xFF0000));
    EXPECT_EQ(styled[2].color, Color::Rgb(0xFF0000));
    // The tag's 11 is multiplied by the point size of 2.
    EXPECT_EQ(styled[2].size, 22);
    EXPECT_EQ(styled[2].weight, FontWeight::Black);
    EXPECT_EQ(styled[3].color, std::nullopt);
    EXPECT_EQ(styled[3].size, styled[0].size);

    // A tag that is malformed or out of range stays as text. These strings are ASCII, so their
    // length in bytes is their number of characters.
    for (const std::string_view text : {"a < b > c", "<color=nope>", "<size=99999>", "<size=-1>", "<color=red"}) {
        EXPECT_EQ(StyleCharacters(text, {.isRich = true}).size(), text.size()) << text;
    }
    EXPECT_EQ(Lines(LayOutText(fonts, "<size=400>Eve", {}, {1000, 100})), "<size=400>Eve");
}

TEST_F(TextLayoutTest, ATextThatIsTooLargeWrapsOrEndsInAnEllipsis) {
    // Wrapping moves a whole word when only its first letter would fit, and splits a word only
    // when it is wider than the box. Chinese text may break between characters. A height of 125
    // holds two lines but not three, so the second ends in the ellipsis, which remains even in an
    // empty box unless the text is empty too.
    const TextStyle wrapping{.wraps = true}, cut{.hasEllipsis = true}, both{.wraps = true, .hasEllipsis = true};
    const struct {
        std::string_view text;
        TextStyle style;
        Vec2 box;
        std::string_view expected;
    } cases[] = {
        {"one two three", wrapping, {WidthOf("one two t"), 500}, "one two|three"},
        {"one\ntwo", {}, {1000, 500}, "one|two"},
        {"aaaaa", wrapping, {WidthOf("aaa"), 500}, "aaa|aa"},
        {"你好你好", wrapping, {WidthOf("你好你"), 500}, "你好你|好"},
        {"one two three", cut, {WidthOf("one t…") + 1, 100}, "one t…"},
        {"one two three", cut, {WidthOf("one two three"), 100}, "one two three"},
        {"one two six", both, {WidthOf("two…") + 1, 125}, "one|two…"},
        {"one", both, {0, 0}, "…"},
        {"", both, {0, 0}, ""},
    };
    for (const auto& [text, style, box, expected] : cases)
        EXPECT_EQ(Lines(LayOutText(fonts, text, style, box)), expected);
}

TEST_F(TextLayoutTest, ATextShrinksBeforeItLosesLetters) {
    const TextStyle style{.wraps = true, .smallestScale = 0.5F, .hasEllipsis = true};
    // The box calls for a scale of 0.7, which is above the smallest allowed, so all letters must
    // stay. The lower bound below catches a text shrunk much further than needed.
    const float width = WidthOf("Champion") * 0.7F;
    const TextLayout shrunk = LayOutText(fonts, "Champion", style, {width, 500});
    EXPECT_EQ(Lines(shrunk), "Champion");
    EXPECT_LE(shrunk.size.x, width);
    EXPECT_GT(shrunk.size.x, width * 0.85F);
    // No allowed scale fits this box, so the size stops at the smallest one.
    EXPECT_EQ(LayOutText(fonts, "Champion", style, {30, 30}).glyphs.front().character.size, style.size / 2);
}

TEST_F(TextLayoutTest, OutlinesSurroundTheirGlyphsInEveryScript) {
    // The code is a private-use one, taken here as a glyph that the fonts lack. A letter that
    // looks the same has no glyph of its own.
    const GlyphBitmap missing = fonts.Rasterize(0x10FFFD, FontWeight::Black, 64, 0);
    for (const char32_t code : std::u32string_view(U"AjğЖ你")) {
        const GlyphBitmap fill = fonts.Rasterize(code, FontWeight::Black, 64, 0);
        const GlyphBitmap stroke = fonts.Rasterize(code, FontWeight::Black, 64, 5);
        SCOPED_TRACE(static_cast<int>(code));
        EXPECT_NE(fill.coverage, missing.coverage);
        // A stroke of 5 adds 5 pixels on each side, so the width grows by 10. The top is counted
        // upwards.
        EXPECT_NEAR(stroke.left, fill.left - 5, 1);
        EXPECT_NEAR(stroke.top, fill.top + 5, 1);
        EXPECT_NEAR(stroke.width, fill.width + 10, 1);
    }
}

}  // namespace
}  // namespace korvalen
