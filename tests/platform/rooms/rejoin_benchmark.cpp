#include <benchmark/benchmark.h>

#include "platform/rooms/online_match.h"

namespace korvalen {
namespace {

// From connecting anew until the verified frame is the server's. The other five play on, on the same thread.
void RejoinAfterTwoMinutes(benchmark::State& state) {
    OnlineMatch match;
    match.HurryUntil([&] { return match.players.front().runner->VerifiedTime() >= 120; });
    for (auto _ : state) {
        match.proxy.DropConnections();
        match.PlayUntil([&] { return !match.players.back().runner; });
        match.Rejoin();
        match.PlayUntil([&] { return match.HasLastCaughtUp(); });
    }
}
BENCHMARK(RejoinAfterTwoMinutes)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvalen
