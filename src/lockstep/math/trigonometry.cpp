#include "lockstep/math/trigonometry.h"

#include <algorithm>
#include <array>
#include <bit>

#include "lockstep/math/length.h"

namespace korvalen::lockstep {
namespace {

// The series are summed with 30 fraction bits, so that their rounding does not reach the result.
constexpr int kFineBits = 30;
constexpr int kExtraBits = kFineBits - Fixed::kFractionBits;

consteval int64_t Fine(double value) {
    return static_cast<int64_t>(value * (1 << kFineBits));
}

constexpr int64_t kFinePi = Fine(3.14159265358979);

// Coefficients of odd polynomials, highest power first: sine on [0, pi/2] and arc tangent on [0, 1].
constexpr std::array kSine = {Fine(1.0 / 362880), Fine(-1.0 / 5040), Fine(1.0 / 120), Fine(-1.0 / 6), Fine(1)};
constexpr std::array kArcTangent = {Fine(-0.01172120), Fine(0.05265332),  Fine(-0.11643287),
                                    Fine(0.19354346),  Fine(-0.33262347), Fine(0.99997726)};

template <size_t Count>
int64_t OddPolynomial(const std::array<int64_t, Count>& coefficients, int64_t x) {
    const int64_t square = x * x >> kFineBits;
    int64_t sum = 0;
    for (const int64_t coefficient : coefficients) sum = (sum * square >> kFineBits) + coefficient;
    return sum * x >> kFineBits;
}

Fixed Coarse(int64_t fine) {
    return Fixed::FromRaw((fine + (1 << (kExtraBits - 1))) >> kExtraBits);
}

// The size of an angle, less whole turns.
int64_t FineSize(Fixed angle) {
    return static_cast<int64_t>((RawSize(angle) << kExtraBits) % (2 * kFinePi));
}

// Takes an angle from 0 to below three half turns.
Fixed SineOf(int64_t angle) {
    if (angle >= 2 * kFinePi) angle -= 2 * kFinePi;
    const bool isNegative = angle >= kFinePi;
    if (isNegative) angle -= kFinePi;
    const Fixed size = Coarse(OddPolynomial(kSine, std::min(angle, kFinePi - angle)));
    return isNegative ? -size : size;
}

}  // namespace

Fixed Sin(Fixed angle) {
    return Sign(angle) * SineOf(FineSize(angle));
}

Fixed Cos(Fixed angle) {
    return SineOf(FineSize(angle) + kFinePi / 2);
}

Fixed Atan2(Fixed y, Fixed x) {
    const uint64_t longer = std::max(RawSize(x), RawSize(y));
    const uint64_t shorter = std::min(RawSize(x), RawSize(y));
    if (longer == 0) return 0;

    const int excess = std::max(0, kFineBits - std::countl_zero(longer));
    const auto slope = static_cast<int64_t>((shorter >> excess << kFineBits) / (longer >> excess));
    int64_t angle = OddPolynomial(kArcTangent, slope);
    if (RawSize(y) > RawSize(x)) angle = kFinePi / 2 - angle;
    if (x < 0) angle = kFinePi - angle;
    return Sign(y) * Coarse(angle);
}

}  // namespace korvalen::lockstep
