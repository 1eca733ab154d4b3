/*
 * Searches a simplified copy of a name for listed words, and can also turn the list into a regular
 * expression.
 */
#include "frontend/menu/widgets/profanity_filter.h"

#include <algorithm>

#include "base/text.h"
#include "base/utf8.h"

namespace korvalen {
namespace {

bool IsIgnored(char letter) {
    // This range takes in digits and ASCII capitals, so a name must be lower-cased before it is
    // filtered.
    return (letter >= '.' && letter <= '^') ||
           std::string_view(" \t\n\r$&+,#|'*()%!").find(letter) != std::string_view::npos;
}

std::string Escaped(std::string_view word) {
    std::string escaped;
    for (const char letter : word) {
        if (std::string_view("\\^$.|?*+()[]{}").find(letter) != std::string_view::npos) escaped += '\\';
        escaped += letter;
    }
    return escaped;
}

}  // namespace

// Empty lines must go, because an empty word would be found in every name.
ProfanityFilter::ProfanityFilter(std::string_view forbiddenWords)
    : _forbiddenWordsList(NonEmptyLines(forbiddenWords)) {}

// With "bad" listed, "B a.D1" becomes "bad" and is refused. A word inside a longer one counts too.
bool ProfanityFilter::IsNameNotOk(std::string_view name) const {
    std::string letters = utf8::ToLower(name);
    std::erase_if(letters, IsIgnored);
    return std::ranges::any_of(_forbiddenWordsList,
                               [&](const std::string& word) { return letters.find(word) != std::string::npos; });
}

std::string ProfanityFilter::FillForbiddenWordsString() const {
    std::string words;
    for (const std::string& word : _forbiddenWordsList) words += (words.empty() ? "" : "|") + Escaped(word);
    // The group makes both word boundaries apply to each alternative.
    return "\\b(?:" + words + ")\\b";
}

}  // namespace korvalen
