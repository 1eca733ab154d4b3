#pragma once

#include <cstdint>
#include <iterator>
#include <memory>

namespace korvalen {

// Chance for looks, loot and names. Neither for secrets nor for the match simulation, which has its own generator.
class Random {
public:
    explicit Random(uint64_t seed);
    ~Random();

    static uint64_t FreshSeed();
    void Reseed(uint64_t seed);

    // From `min` to one below `max`; `min` when that range is empty.
    int Range(int min, int max);

    // Between two bounds, in either order.
    float Range(float from, float to);

    // From 0 to below 1.
    float Value();

    int32_t AnyInt();
    bool Chance(float probability) { return Value() < probability; }

    // One element of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    struct Generator;
    std::unique_ptr<Generator> _generator;
};

}  // namespace korvalen
