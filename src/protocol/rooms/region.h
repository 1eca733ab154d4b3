#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace korvalen::protocol {

// Where a server stands. Party room names and saved matches carry these numbers.
enum class Region : int32_t {
    Eu = 0,
    Us = 1,
    Asia = 2,
    Jp = 3,
    None = 4,  // When connecting: whichever region is best.
    Au = 5,
    Usw = 6,
    Sa = 7,
    Cae = 8,
    Kr = 9,
    In = 10,
    Ru = 11,
    Rue = 12,
};

// None for a number that is no region's.
Region RegionFromNumber(int32_t number);

// The lower-case code, such as "eu" or "none".
std::string_view RegionCode(Region region);
std::optional<Region> ParseRegion(std::string_view code);

}  // namespace korvalen::protocol
