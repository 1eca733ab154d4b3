/*
 * Formats numbers with fmt, which ignores the locale unless asked.
 */
#include "base/number_format.h"

#include <fmt/core.h>

namespace korvalen {

std::string FormatGrouped(double number, int decimals) {
    std::string text = fmt::format("{:.{}f}", number, decimals);
    const size_t point = text.find('.');
    const size_t digitsEnd = point == std::string::npos ? text.size() : point;
    const size_t digitsBegin = text.starts_with('-') ? 1 : 0;
    // Working leftwards keeps the remaining positions valid: 1234567 becomes 1234,567 and then
    // 1,234,567. Since digitsBegin skips the sign, -123 gets no comma.
    for (size_t at = digitsEnd; at > digitsBegin + 3; at -= 3) text.insert(at - 3, ",");
    return text;
}

std::string FormatPercent(double fraction, int decimals) {
    return fmt::format("{:.{}f}%", fraction * 100, decimals);
}

}  // namespace korvalen
