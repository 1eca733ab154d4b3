/*
 * Measures what a relay spends on a tick with every seat taken. Each pass feeds it one report per
 * player and then advances it to its own next deadline, so no real time is waited for.
 */
#include <random>

#include <benchmark/benchmark.h>

#include "lockstep/relay/relay.h"

namespace korvalen::lockstep {
namespace {

class NoTransport final : public RelayTransport {
    void SendReliable(int32_t, ByteView) override {}
    void SendDatagram(int32_t, ByteView) override {}
};

// One tick of six restless players, including the making of their datagrams. A hundred matches on a core leave 166 µs.
void RelayTick(benchmark::State& state) {
    NoTransport transport;
    Relay relay(transport);
    for (int32_t actor = 0; actor < kMaxSeats; ++actor)
        relay.Receive({actor, std::to_string(actor)}, Encode(JoinRequest{kMaxSeats}), 0);

    // Seeded by default, so each run draws the same sticks.
    std::mt19937 random;
    const auto axis = [&] { return static_cast<int32_t>(random() % 65536); };
    for ([[maybe_unused]] auto iteration : state) {
        const double now = *relay.NextDeadline();
        const int32_t tick = relay.ConfirmedTicks();
        for (int32_t actor = 0; actor < kMaxSeats; ++actor) {
            // The newest input lies three ticks past the last confirmed one. The lower tick is
            // clamped, since tick - 15 is negative for the first fifteen ticks.
            const InputReport report{
                0, std::max(0, tick - 15), 0, tick + 3, {{axis(), axis()}, {axis(), axis()}, {axis(), axis()}}};
            relay.Receive({actor}, Encode(report), now);
        }
        relay.Advance(now);
    }
}
BENCHMARK(RelayTick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvalen::lockstep
