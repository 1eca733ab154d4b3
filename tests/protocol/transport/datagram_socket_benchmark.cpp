#include <benchmark/benchmark.h>

#include "protocol/transport/datagram_socket.h"
#include "protocol/transport/event_loop.h"

namespace korvalen::protocol {
namespace {

const Address kLoopback{.ip = {127, 0, 0, 1}};
constexpr int kPlayers = 60;
// About a tick's input, and a tick's update, of a 3v3 match.
constexpr size_t kInputSize = 60;
constexpr size_t kUpdateSize = 110;

// One tick of ten 3v3 matches at a relay's socket, taken in and sent one datagram at a time or in batches: each player
// sends an input, and the relay answers each with an update. The players' sockets are a game's, the same in both.
void RelayTickOfDatagrams(benchmark::State& state) {
    EventLoop loop;
    DatagramSocket relay(loop, kLoopback, {.batches = state.range(0) != 0});
    const Bytes update(kUpdateSize, 1);
    int inputs = 0;
    relay.StartReceiving([&](const Address& sender, ByteView) {
        ++inputs;
        relay.Send(sender, update);
    });
    std::vector<std::unique_ptr<DatagramSocket>> players;
    int updates = 0;
    for (int index = 0; index < kPlayers; ++index) {
        players.push_back(std::make_unique<DatagramSocket>(loop, kLoopback));
        players.back()->StartReceiving([&](const Address&, ByteView) { ++updates; });
    }
    const Bytes input(kInputSize, 2);
    const Address relayAddress = relay.LocalAddress();

    for ([[maybe_unused]] auto iteration : state) {
        inputs = updates = 0;
        for (const auto& player : players) player->Send(relayAddress, input);
        // Loopback loses nothing that the buffers hold.
        while (updates < kPlayers) loop.WaitAndPoll(0.01);
    }
}
BENCHMARK(RelayTickOfDatagrams)->ArgName("batches")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvalen::protocol
