/*
 * Trims and splits text; NonEmptyLines combines the two, so a carriage return before a line feed
 * goes with the blanks.
 */
#include "base/text.h"

namespace korvalen {

// The result points into the given text, which must outlive it.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const size_t end = text.find(separator);
        // Without a further separator, end is npos and the rest is taken, so empty text gives one
        // empty piece.
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::vector<std::string> NonEmptyLines(std::string_view text) {
    std::vector<std::string> lines;
    for (const std::string& line : Split(text, '\n')) {
        if (const std::string_view entry = Trimmed(line); !entry.empty()) lines.emplace_back(entry);
    }
    return lines;
}

}  // namespace korvalen
