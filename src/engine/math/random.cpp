/*
 * Draws numbers from one 64-bit Mersenne Twister, so each draw advances the state that the next
 * one uses.
 */
#include "engine/math/random.h"

#include <random>

namespace korvalen {

struct Random::Generator : std::mt19937_64 {
    using std::mt19937_64::mt19937_64;
};

Random::Random(uint64_t seed) : _generator(std::make_unique<Generator>(seed)) {}

// Defined here because unique_ptr needs the complete Generator to delete it.
Random::~Random() = default;

uint64_t Random::FreshSeed() {
    std::random_device device;
    return std::uniform_int_distribution<uint64_t>()(device);
}

void Random::Reseed(uint64_t seed) {
    _generator->seed(seed);
}

int Random::Range(int min, int max) {
    // The distribution includes both of its ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    return max > min ? std::uniform_int_distribution(min, max - 1)(*_generator) : min;
}

float Random::Range(float from, float to) {
    return from + (to - from) * Value();
}

float Random::Value() {
    return std::uniform_real_distribution<float>()(*_generator);
}

int32_t Random::AnyInt() {
    return static_cast<int32_t>((*_generator)());
}

}  // namespace korvalen
