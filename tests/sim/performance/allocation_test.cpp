/*
 * Replaces the global allocation operators with counting ones, then plays a bot match to its end,
 * copying its frame into a second one after every tick, and expects a count of zero.
 */
#include <algorithm>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "sim/performance/bot_match.h"

namespace {

thread_local size_t allocations = 0;

}  // namespace

// The whole test program allocates through these, so that they can count.
void* operator new(size_t size, const std::nothrow_t& /*tag*/) noexcept {
    ++allocations;
    // malloc(0) may return null, which the throwing operator would take for exhausted memory.
    return std::malloc(std::max<size_t>(size, 1));
}

void* operator new(size_t size) {
    if (void* memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t /*size*/) noexcept {
    std::free(memory);
}

namespace korvalen::sim {
namespace {

TEST(Allocation, NoTickOfAWholeMatchAllocatesAndNeitherDoesARollback) {
    BotMatch match;
    Frame predicted(match.Latest().Assets(), match.Latest().RuntimeConfig());
    // Proves that the counting operators are in use; otherwise the zero below would mean nothing.
    ASSERT_GT(allocations, 0u);

    allocations = 0;
    while (!match.IsOver()) {
        match.Tick();
        predicted.Become(match.Latest());
    }
    EXPECT_EQ(allocations, 0u);
}

}  // namespace
}  // namespace korvalen::sim
