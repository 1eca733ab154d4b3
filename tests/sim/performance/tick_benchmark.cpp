#include <benchmark/benchmark.h>

#include "sim/performance/bot_match.h"

namespace korvalen::sim {
namespace {

// Should reach 1,500 times real time, which is about 11 microseconds a tick.
void WholeMatch(benchmark::State& state) {
    double ticks = 0;
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        BotMatch match;
        state.ResumeTiming();
        for (; !match.IsOver(); ++ticks) match.Tick();
    }
    state.counters["times_real_time"] = {ticks / lockstep::kTickRate, benchmark::Counter::kIsRate};
    state.counters["tick"] = {ticks, benchmark::Counter::kIsRate | benchmark::Counter::kInvert};
}
BENCHMARK(WholeMatch)->Unit(benchmark::kMillisecond);

// Should take under 300 microseconds. It starts as the cars close in on the ball after the kick-off.
void RollBackFifteenTicks(benchmark::State& state) {
    BotMatch match;
    for (int tick = 0; tick < 80; ++tick) match.Tick();
    Frame predicted(match.Latest().Assets(), match.Latest().RuntimeConfig());
    for ([[maybe_unused]] auto round : state) {
        predicted.Become(match.Latest());
        for (int tick = 0; tick < 15; ++tick) match.Tick(predicted);
    }
}
BENCHMARK(RollBackFifteenTicks)->Unit(benchmark::kMicrosecond);

void Checksum(benchmark::State& state) {
    const BotMatch match;
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(match.Latest().CalculateChecksum());
}
BENCHMARK(Checksum)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvalen::sim
