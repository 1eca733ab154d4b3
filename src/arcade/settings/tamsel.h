#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"

// Helpers for the texts of remote settings, weighted picks and colours.
namespace korvalen::arcade::Tamsel {

// The integers between the commas; a piece that is none counts as 0.
std::vector<int> ParseIntegers(std::string_view text);

// Those of one season's entry; nothing for a season past the last.
std::optional<std::vector<int>> GetCurrentSeasonRemote(int currentSeasonIndex, const std::vector<std::string>& seasons);

// Each index as many times as its weight.
std::vector<int> SetPercentagesList(const std::vector<int>& weights);

// These change the HSV value by a percentage and give an opaque colour. Black stays as it is.
Color DarkColor(const Color& color, int percentage);
Color LightColor(const Color& color, int percentage);

}  // namespace korvalen::arcade::Tamsel
