#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvalen {

// Without the blanks, tabs and line ends at either end.
std::string_view Trimmed(std::string_view text);

// The pieces between the separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);

// The entries of a word list: its lines, trimmed, less the empty ones.
std::vector<std::string> NonEmptyLines(std::string_view text);

}  // namespace korvalen
