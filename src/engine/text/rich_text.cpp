/*
 * Turns a UTF-8 text into a flat list of characters, each with the size, weight and colour in
 * force where it stands. The loop first offers the head of a rich text to the open tags, and
 * decodes one character if they decline; both remove what they took, so the text shrinks until it
 * is empty. Sizes, weights and colours are kept on separate stacks, so tags of different kinds may
 * overlap without being nested.
 */
#include "engine/text/rich_text.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include "base/utf8.h"

namespace korvalen {
namespace {

constexpr uint32_t kLargestPoints = 500;
constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"white", "#FFFFFF"}, {"black", "#000000"},  {"grey", "#A0A0A0"}, {"red", "#FF4D5E"},  {"orange", "#FF8A2F"},
    {"green", "#3DDC6B"}, {"yellow", "#FFD928"}, {"cyan", "#40E0F0"}, {"blue", "#2FA8FF"}, {"magenta", "#F050E0"}};

// Parsing stops at the first character that is no digit, so the end is compared as well: "12px" is
// refused, as are an empty text, a minus sign and a number too large for 32 bits.
std::optional<uint32_t> ParseNumber(std::string_view digits) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<Color> ParseTagColor(std::string_view text) {
    for (const auto& [name, digits] : kNamedColors) {
        if (name == text) text = digits;
    }
    return Color::Parse(text);
}

// The tags that are open at a point of the text.
class OpenTags {
public:
    explicit OpenTags(const TextStyle& style)
        : _pointSize(style.pointSize), _sizes{style.size}, _weights{style.weight} {}

    // Removes the tag that the text begins with, if it is one.
    bool TakeTag(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        const size_t end = text.find('>');
        // The text is left untouched on refusal, so that its bracket comes out as an ordinary
        // character.
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    StyledCharacter Style(char32_t code) const { return {code, _sizes.back(), _weights.back(), _colors.back()}; }

private:
    bool Apply(std::string_view tag) {
        if (tag == "/color") return Close(_colors);
        if (tag == "/size") return Close(_sizes);
        if (tag == "/b") return Close(_weights);
        if (tag == "b") {
            _weights.push_back(FontWeight::Black);
            return true;
        }
        // Without an equals sign, find returns npos and adding 1 wraps to 0, so the value is the
        // whole tag; the prefix tests below then refuse it.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) return OpenColor(ParseTagColor(value));
        if (tag.starts_with("size=")) return OpenSize(ParseNumber(value));
        return false;
    }

    bool OpenColor(std::optional<Color> color) {
        if (color) _colors.push_back(color);
        return color.has_value();
    }

    bool OpenSize(std::optional<uint32_t> points) {
        // The size replaces the enclosing one and is not relative to it: 20 points at a point size
        // of 1.5 give 30.
        if (!points || *points > kLargestPoints) return false;
        _sizes.push_back(static_cast<float>(*points) * _pointSize);
        return true;
    }

    // The first entry comes from the style and is never removed, so Style can read the back of
    // each stack. A closing tag with nothing to close still counts as a tag and disappears.
    template <class Value>
    static bool Close(std::vector<Value>& values) {
        if (values.size() > 1) values.pop_back();
        return true;
    }

    float _pointSize;
    std::vector<float> _sizes;
    std::vector<FontWeight> _weights;
    std::vector<std::optional<Color>> _colors{std::nullopt};
};

}  // namespace

std::vector<StyledCharacter> StyleCharacters(std::string_view text, const TextStyle& style) {
    std::vector<StyledCharacter> characters;
    OpenTags tags(style);
    while (!text.empty()) {
        // Going round again after a tag takes several in a row, and checks for the end of the text
        // before TakeFirst, which needs at least one character.
        if (style.isRich && tags.TakeTag(text)) continue;
        characters.push_back(tags.Style(utf8::TakeFirst(text)));
    }
    return characters;
}

}  // namespace korvalen
