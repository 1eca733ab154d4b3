#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>

namespace korvalen {
class BitStream;
class DataNode;
}  // namespace korvalen

namespace korvalen::lockstep {

// A 48.16 fixed-point number, whose arithmetic gives the same bits on every CPU.
//
// Products and dividends must stay below 2^31 in size. Beyond that a result wraps around: it is then meaningless, but
// still defined and the same everywhere. Dividing by zero gives the largest number of the dividend's sign, or zero.
class Fixed {
public:
    static constexpr int kFractionBits = 16;
    static constexpr int64_t kRawOne = int64_t{1} << kFractionBits;

    constexpr Fixed() = default;
    constexpr Fixed(int whole) : _raw(whole * kRawOne) {}  // NOLINT(google-explicit-constructor): exact
    Fixed(std::floating_point auto) = delete;

    static constexpr Fixed FromRaw(int64_t raw) {
        Fixed value;
        value._raw = raw;
        return value;
    }

    // The nearest number. For authored values and the player's controls; no tick may compute its argument.
    static constexpr Fixed FromDouble(double value) {
        constexpr double kLimit = 1e14;
        if (!(value > -kLimit && value < kLimit)) return value > 0 ? Largest() : value < 0 ? -Largest() : Fixed();
        return FromRaw(static_cast<int64_t>(value * kRawOne + (value < 0 ? -0.5 : 0.5)));
    }

    static constexpr Fixed Largest() { return FromRaw(std::numeric_limits<int64_t>::max()); }

    // Tolerant comparisons treat numbers closer than this as equal.
    static constexpr Fixed Epsilon() { return FromRaw(kRawOne / 1000); }

    constexpr int64_t Raw() const { return _raw; }
    constexpr int FloorToInt() const { return static_cast<int>(_raw >> kFractionBits); }
    constexpr int CeilToInt() const { return (*this + FromRaw(kRawOne - 1)).FloorToInt(); }
    constexpr int RoundToInt() const { return (*this + FromRaw(kRawOne / 2)).FloorToInt(); }
    constexpr float AsFloat() const { return static_cast<float>(AsDouble()); }
    constexpr double AsDouble() const { return static_cast<double>(_raw) / kRawOne; }

    friend constexpr auto operator<=>(Fixed, Fixed) = default;

    constexpr Fixed operator-() const { return FromBits(0 - Bits()); }
    friend constexpr Fixed operator+(Fixed a, Fixed b) { return FromBits(a.Bits() + b.Bits()); }
    friend constexpr Fixed operator-(Fixed a, Fixed b) { return FromBits(a.Bits() - b.Bits()); }

    // Rounds to the nearest number: always rounding down would pull everything towards one end of the pitch.
    friend constexpr Fixed operator*(Fixed a, Fixed b) {
        return FromRaw(static_cast<int64_t>(a.Bits() * b.Bits() + kRawOne / 2) >> kFractionBits);
    }

    // Rounds towards zero.
    friend constexpr Fixed operator/(Fixed a, Fixed b) {
        if (b._raw == 0) return a._raw > 0 ? Largest() : a._raw < 0 ? -Largest() : Fixed();
        const Fixed dividend = FromBits(a.Bits() << kFractionBits);
        return b._raw == -1 ? -dividend : FromRaw(dividend._raw / b._raw);
    }

    constexpr Fixed& operator+=(Fixed other) { return *this = *this + other; }
    constexpr Fixed& operator-=(Fixed other) { return *this = *this - other; }
    constexpr Fixed& operator*=(Fixed other) { return *this = *this * other; }
    constexpr Fixed& operator/=(Fixed other) { return *this = *this / other; }

    void Serialize(BitStream& stream);

private:
    // Unsigned arithmetic wraps around where signed arithmetic would be undefined.
    constexpr uint64_t Bits() const { return static_cast<uint64_t>(_raw); }
    static constexpr Fixed FromBits(uint64_t bits) { return FromRaw(static_cast<int64_t>(bits)); }

    int64_t _raw = 0;
};

// Reads a number between -1,000,000 and 1,000,000.
void Read(const DataNode& node, Fixed& value);

// Reads a number and refuses one outside the bounds.
Fixed ReadBetween(const DataNode& node, Fixed min, Fixed max);

inline namespace literals {

consteval Fixed operator""_fx(long double value) {
    return Fixed::FromDouble(static_cast<double>(value));
}

}  // namespace literals

constexpr Fixed Abs(Fixed value) {
    return value < 0 ? -value : value;
}
constexpr Fixed Min(Fixed a, Fixed b) {
    return b < a ? b : a;
}
constexpr Fixed Max(Fixed a, Fixed b) {
    return a < b ? b : a;
}
constexpr Fixed Clamp(Fixed value, Fixed min, Fixed max) {
    return Min(Max(value, min), max);
}
constexpr Fixed Clamp01(Fixed value) {
    return Clamp(value, 0, 1);
}

// -1 for a negative number and 1 for any other.
constexpr Fixed Sign(Fixed value) {
    return value < 0 ? -1 : 1;
}

// `t` is clamped to [0, 1].
constexpr Fixed Lerp(Fixed from, Fixed to, Fixed t) {
    return from + (to - from) * Clamp01(t);
}

// Rounds down. The root of a negative number is zero.
Fixed Sqrt(Fixed value);
uint32_t IntegerSqrt(uint64_t value);

}  // namespace korvalen::lockstep
