/*
 * Breaks styled characters into lines, fits them to a box and gives each glyph its pen position.
 * Until the last step a glyph's pen counts from the start of its own line; Place alone moves it
 * into the box. Shrinking breaks the original characters afresh at every scale, because the line
 * breaks depend on the size. Measuring shares the line breaking but neither shrinks nor cuts.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/text/fonts.h"

namespace korvalen {
namespace {

// Fractions of the size. Capitals are centred in their line, so that a caption sits in the middle of its button.
constexpr float kLineHeight = 1.25F;
constexpr float kCapitalHeight = 0.73F;

constexpr float kShrinkStep = 0.94F;
// Absorbs rounding, so that a text still fits a box of exactly its measured size.
constexpr float kTolerance = 0.01F;
constexpr char32_t kEllipsis = U'…';

// The size is that of the largest character appended, but at least the one the line starts with,
// so a blank line keeps its height. Removing glyphs does not lower it.
struct Line {
    std::vector<PlacedGlyph> glyphs;
    float size = 0;

    float Height() const { return size * kLineHeight; }
    float Width() const { return glyphs.empty() ? 0 : glyphs.back().pen.x + glyphs.back().advance; }

    // The pen is set from the current width, so a glyph taken from another line needs no
    // adjusting. Width relies on this by reading only the last glyph.
    void Append(PlacedGlyph glyph) {
        glyph.pen.x = Width();
        size = std::max(size, glyph.character.size);
        glyphs.push_back(glyph);
    }

    void TrimSpaces() {
        while (!glyphs.empty() && glyphs.back().character.code == ' ') glyphs.pop_back();
    }
};

struct Paragraphs {
    std::vector<Line> lines;
    bool splitsAWord = false;

    Vec2 Size() const {
        Vec2 size{0};
        for (const Line& line : lines) size = {std::max(size.x, line.Width()), size.y + line.Height()};
        return size;
    }
};

// Chinese and Japanese have no spaces, and may break after any character.
bool AllowsBreakAfter(const PlacedGlyph& glyph) {
    const char32_t code = glyph.character.code;
    return code == ' ' || code == '-' || (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

PlacedGlyph Measure(Fonts& fonts, const StyledCharacter& character) {
    return {character, Vec2(0), fonts.Advance(character.code, character.weight) * character.size};
}

// Moves the word that the last line ends in to a new line.
void Wrap(Paragraphs& text, float lineSize) {
    // In "ab cd" the base of the reverse iterator is the glyph after the space, so "cd" moves down
    // and the space stays to be trimmed.
    Line& full = text.lines.back();
    const auto lastBreak = std::find_if(full.glyphs.rbegin(), full.glyphs.rend(), AllowsBreakAfter);
    Line next{{}, lineSize};
    // With nowhere to break, the full line stays whole and the next one starts empty, for the
    // character that did not fit.
    if (lastBreak == full.glyphs.rend()) {
        text.splitsAWord = true;
    } else {
        std::for_each(lastBreak.base(), full.glyphs.end(), [&](const PlacedGlyph& glyph) { next.Append(glyph); });
        full.glyphs.erase(lastBreak.base(), full.glyphs.end());
        full.TrimSpaces();
    }
    // This may move the lines in memory and leave the reference to the full line dangling, so it
    // comes last.
    text.lines.push_back(std::move(next));
}

Paragraphs BreakIntoLines(Fonts& fonts, const std::vector<StyledCharacter>& characters, const TextStyle& style,
                          float scale, float width) {
    const float lineSize = style.size * scale;
    Paragraphs text{{Line{{}, lineSize}}};
    for (StyledCharacter character : characters) {
        // A newline opens a line and is then dropped by the next test, with all other control
        // characters.
        if (character.code == '\n') text.lines.push_back({{}, lineSize});
        if (character.code < ' ') continue;

        character.size *= scale;
        const PlacedGlyph glyph = Measure(fonts, character);
        const Line& line = text.lines.back();
        // An empty line takes any character, so one wider than the box still gets a place. At
        // width 100, a line of 95 overflows with an advance of 10. Spaces may hang over the edge;
        // Wrap trims them.
        const bool overflows = !line.glyphs.empty() && line.Width() + glyph.advance > width + kTolerance;
        if (style.wraps && overflows && character.code != ' ') Wrap(text, lineSize);
        // The last line is looked up again because Wrap may have added one.
        text.lines.back().Append(glyph);
    }
    return text;
}

bool Fits(const Paragraphs& text, Vec2 box) {
    const Vec2 size = text.Size();
    // A single line's leading may stick out, since it holds no ink.
    const float height = text.lines.size() == 1 ? text.lines.front().size : size.y;
    // A split word counts as not fitting, so shrinking goes on until the word is whole or the
    // smallest scale is reached.
    return !text.splitsAWord && size.x <= box.x + kTolerance && height <= box.y + kTolerance;
}

// The ellipsis takes the style of the line's last glyph, so an empty line gets none. With width
// 100 and an ellipsis of 20, glyphs go until the line is at most 80 wide. An ellipsis wider than
// the box is still added.
void EndInEllipsis(Fonts& fonts, Line& line, float width) {
    if (line.glyphs.empty()) return;
    StyledCharacter character = line.glyphs.back().character;
    character.code = kEllipsis;
    const PlacedGlyph ellipsis = Measure(fonts, character);
    while (!line.glyphs.empty() && line.Width() + ellipsis.advance > width) line.glyphs.pop_back();
    line.TrimSpaces();
    line.Append(ellipsis);
}

// The first line stays even if it is too high. In a box 100 high, lines of 40 reach 40, 80 and
// 120, so two are kept.
void CutToBox(Fonts& fonts, Paragraphs& text, Vec2 box) {
    size_t kept = 1;
    for (float height = text.lines.front().Height(); kept < text.lines.size(); ++kept) {
        height += text.lines[kept].Height();
        if (height > box.y + kTolerance) break;
    }
    const bool losesLines = kept < text.lines.size();
    text.lines.resize(kept);
    for (Line& line : text.lines) {
        // The last line kept ends in an ellipsis if lines below it were lost, even when it fits by
        // itself.
        const bool isCut = line.Width() > box.x + kTolerance || (losesLines && &line == &text.lines.back());
        if (isCut) EndInEllipsis(fonts, line, box.x);
    }
}

TextLayout Place(const Paragraphs& text, const TextStyle& style, Vec2 box) {
    TextLayout layout{{}, text.Size()};
    // With y up, a text 60 high in a box of 100 has its top at 100, 80 or 60 for the three
    // alignments. One that is too high sticks out at both ends when centred.
    float top = box.y - (box.y - layout.size.y) * FractionOf(style.vertical);
    for (const Line& line : text.lines) {
        // A line of size 40 is 50 high with capitals of 29.2. Its baseline lies 39.6 below its
        // top, which leaves 10.4 above and below the capitals.
        const Vec2 origin((box.x - line.Width()) * FractionOf(style.horizontal),
                          top - (line.Height() + line.size * kCapitalHeight) / 2);
        for (PlacedGlyph glyph : line.glyphs) {
            glyph.pen += origin;
            layout.glyphs.push_back(glyph);
        }
        top -= line.Height();
    }
    return layout;
}

}  // namespace

TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextStyle& style, Vec2 box) {
    const std::vector<StyledCharacter> characters = StyleCharacters(text, style);
    Paragraphs paragraphs = BreakIntoLines(fonts, characters, style, 1, box.x);
    for (float scale = 1; scale > style.smallestScale && !Fits(paragraphs, box);) {
        // The scales tried are 1, 0.93, 0.8642 and so on, ending exactly at the smallest. The
        // subtraction lets the scale reach even a smallest scale of 0 in a few dozen steps.
        scale = std::max(scale * kShrinkStep - kTolerance, style.smallestScale);
        paragraphs = BreakIntoLines(fonts, characters, style, scale, box.x);
    }
    if (style.hasEllipsis) CutToBox(fonts, paragraphs, box);
    return Place(paragraphs, style, box);
}

Vec2 MeasureText(Fonts& fonts, std::string_view text, const TextStyle& style, float width) {
    return BreakIntoLines(fonts, StyleCharacters(text, style), style, 1, width).Size();
}

}  // namespace korvalen
