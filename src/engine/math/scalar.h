#pragma once

#include <algorithm>
#include <cmath>

namespace korvalen {

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

// For numbers, vectors and colours. The fraction is clamped to 0..1.
template <class Value>
constexpr Value Lerp(const Value& from, const Value& to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}

// How much of the whole the part is, from 0 to 1; 0 for an empty whole.
constexpr float Fraction(float part, float whole) {
    return whole > 0 ? Clamp01(part / whole) : 0;
}

constexpr float MoveTowards(float current, float target, float maxStep) {
    return current + std::clamp(target - current, -maxStep, maxStep);
}

// The share of a gap to close in this frame so that it shrinks to 1/e in `timeConstant` seconds at any frame rate.
inline float Damping(float timeConstant, float deltaTime) {
    return timeConstant > 0 ? 1 - std::exp(-deltaTime / timeConstant) : 1;
}

}  // namespace korvalen
