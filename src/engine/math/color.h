/*
 * A colour of four floats with arithmetic on all its channels, alpha included. The operators do
 * not clamp, so a result may leave the range from 0 to 1.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace korvalen {

class DataNode;

// sRGB with straight alpha, each from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // From 0xRRGGBB.
    static constexpr Color Rgb(uint32_t rgb, float alpha = 1) {
        // Shifts before it masks: for 0xFFC928, channel(8) takes 0xC9, which is 201 / 255 or about
        // 0.79. Bits above the lowest 24 are ignored.
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    // From "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Towards white or black by a fraction, keeping the alpha.
    constexpr Color Lighter(float fraction) const { return *this + (Color{1, 1, 1, a} - *this) * fraction; }
    // The target has this colour's own alpha, so that difference is zero: {0.8, 0.4, 0, 0.5}
    // darkened by 0.25 gives {0.6, 0.3, 0, 0.5}. The other differences are negative, which is why
    // operator- must not clamp.
    constexpr Color Darker(float fraction) const { return *this + (Color{0, 0, 0, a} - *this) * fraction; }

    constexpr Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

void Read(const DataNode& node, Color& color);

}  // namespace korvalen
