/*
 * Parses comma-separated numbers, expands weights into a list for even picks, and shades colours.
 * The functions keep no state. Bad input is mostly absorbed: unreadable numbers become 0 and
 * negative weights count as none.
 */
#include "arcade/settings/tamsel.h"

#include <algorithm>

#include "base/number_format.h"
#include "base/text.h"
#include "engine/math/scalar.h"

namespace korvalen::arcade::Tamsel {

std::vector<int> ParseIntegers(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, ',')) {
        std::string_view digits = Trimmed(piece);
        // "3, x,+7" gives 3, 0 and 7.
        if (digits.starts_with('+')) digits.remove_prefix(1);
        numbers.push_back(ParseNumber<int>(digits).value_or(0));
    }
    return numbers;
}

std::optional<std::vector<int>> GetCurrentSeasonRemote(int currentSeasonIndex,
                                                       const std::vector<std::string>& seasons) {
    // A negative index is taken as the first season.
    const int index = std::max(currentSeasonIndex, 0);
    if (index >= std::ssize(seasons)) return std::nullopt;
    return ParseIntegers(seasons[index]);
}

std::vector<int> SetPercentagesList(const std::vector<int>& weights) {
    std::vector<int> indexes;
    for (int index = 0; index < std::ssize(weights); ++index) {
        // Weights of 2 and 3 give 0, 0, 1, 1, 1, so an even pick lands on 1 three times in five. A
        // negative weight must be raised to 0, as it would otherwise turn into a huge unsigned
        // count.
        indexes.insert(indexes.end(), std::max(weights[index], 0), index);
    }
    return indexes;
}

Color DarkColor(const Color& color, int percentage) {
    return LightColor(color, -percentage);
}

Color LightColor(const Color& color, int percentage) {
    constexpr float kBlackValue = 0.001F;
    if (std::max({color.r, color.g, color.b}) < kBlackValue) return color;

    // With hue and saturation kept, every channel is in proportion to the value.
    const Color shaded = color * (1 + static_cast<float>(percentage) / 100);
    // Darkening by 20 arrives here as -20 and scales each channel by 0.8. Below -100 the factor
    // turns negative, and the clamp gives 0.
    return {Clamp01(shaded.r), Clamp01(shaded.g), Clamp01(shaded.b), 1};
}

}  // namespace korvalen::arcade::Tamsel
