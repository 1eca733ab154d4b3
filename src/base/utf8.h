#pragma once

#include <string>
#include <string_view>

namespace korvalen::utf8 {

// What stands in for bytes that are not UTF-8.
constexpr char32_t kReplacement = 0xFFFD;

// Removes the first character of a text that is not empty, and returns it.
char32_t TakeFirst(std::string_view& text);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

// How long the text is in UTF-16: a character beyond U+FFFF counts twice. Names are measured in this unit.
size_t Utf16Length(std::string_view text);

// Neither a control character nor a stand-in for bad bytes.
bool IsPrintable(char32_t code);

// The same for every language setting.
std::string ToLower(std::string_view text);

}  // namespace korvalen::utf8
