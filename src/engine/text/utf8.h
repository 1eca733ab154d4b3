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

}  // namespace korvalen::utf8
