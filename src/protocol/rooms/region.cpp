/*
 * Converts between region numbers, enum values and codes through one table, where a code's index
 * is its region's number.
 */
#include "protocol/rooms/region.h"

#include <algorithm>
#include <array>

namespace korvalen::protocol {
namespace {

// Must keep the order of the enum: "none" stands at index 4 because Region::None is 4.
constexpr std::array<std::string_view, 13> kCodes = {"eu", "us",  "asia", "jp", "none", "au", "usw",
                                                     "sa", "cae", "kr",   "in", "ru",   "rue"};

}  // namespace

Region RegionFromNumber(int32_t number) {
    return number >= 0 && number < std::ssize(kCodes) ? static_cast<Region>(number) : Region::None;
}

// An out-of-range region is turned into None first, so the index always fits.
std::string_view RegionCode(Region region) {
    return kCodes[static_cast<size_t>(RegionFromNumber(static_cast<int32_t>(region)))];
}

std::optional<Region> ParseRegion(std::string_view code) {
    const auto found = std::ranges::find(kCodes, code);
    if (found == kCodes.end()) return std::nullopt;
    return static_cast<Region>(found - kCodes.begin());
}

}  // namespace korvalen::protocol
