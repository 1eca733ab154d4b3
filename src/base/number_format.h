#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text, the same in every locale.
namespace korvalen {

// Nothing unless the whole text is a number that fits.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, number);
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

// With thousands grouped: 1234.5 with two decimals is "1,234.50".
std::string FormatGrouped(double number, int decimals);

// 0.256 with one decimal is "25.6%".
std::string FormatPercent(double fraction, int decimals);

}  // namespace korvalen
