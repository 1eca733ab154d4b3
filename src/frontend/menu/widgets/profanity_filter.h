#pragma once

#include <string>
#include <vector>

namespace korvalen {

// Finds listed words in a display name, however it is capitalised and whatever blanks, digits or punctuation break them
// up.
class ProfanityFilter {
public:
    // One lower-case word a line. Empty lines are not words.
    explicit ProfanityFilter(std::string_view forbiddenWords);

    bool IsNameNotOk(std::string_view name) const;

    // A regular expression that matches any of the words, whole.
    std::string FillForbiddenWordsString() const;

private:
    std::vector<std::string> _forbiddenWordsList;
};

}  // namespace korvalen
