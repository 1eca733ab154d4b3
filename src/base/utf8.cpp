/*
 * Converts between UTF-8 and code points. TakeFirst is the one decoder: Decode and Utf16Length
 * call it until the text is empty, and ToLower goes through Decode and Encode. Bad bytes become
 * kReplacement instead of an error.
 */
#include "base/utf8.h"

#include <bit>
#include <clocale>
#include <cwctype>

namespace korvalen::utf8 {
namespace {

// Indexed by the length in bytes; a smaller code was written with more bytes than it needs.
constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
constexpr char32_t kLargest = 0x10FFFF;

bool IsSurrogate(char32_t code) {
    return code >= 0xD800 && code <= 0xDFFF;
}

}  // namespace

char32_t TakeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The lead byte goes before any check, so that even bad input shortens the text and the
    // callers' loops end.
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The offending byte stays in the text, since it may begin the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code < kSmallestOfLength[length] || code > kLargest || IsSurrogate(code) ? kReplacement : code;
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeFirst(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t code : characters) {
        const int length = 1 + (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        // For U+20AC the length is 3 and the marker's low byte is 0xE0; with the top bits, 0x2,
        // the lead byte is 0xE2, followed by 0x82 and 0xAC.
        const unsigned marker = length == 1 ? 0 : 0xFF00u >> length;
        text += static_cast<char>(marker | code >> 6 * (length - 1));
        for (int left = length - 2; left >= 0; --left) text += static_cast<char>(0x80 | (code >> 6 * left & 0x3F));
    }
    return text;
}

size_t Utf16Length(std::string_view text) {
    size_t length = 0;
    while (!text.empty()) length += TakeFirst(text) > 0xFFFF ? 2 : 1;
    return length;
}

bool IsPrintable(char32_t code) {
    return code >= 0x20 && (code < 0x7F || code >= 0xA0) && code != kReplacement;
}

std::string ToLower(std::string_view text) {
    // Part of the C library itself, so it is there whichever locales are installed.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    std::u32string characters = Decode(text);
    // If the locale could not be made, the process's current one decides.
    for (char32_t& code : characters) code = unicode ? towlower_l(code, unicode) : std::towlower(code);
    return Encode(characters);
}

}  // namespace korvalen::utf8
