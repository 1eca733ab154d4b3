/*
 * Runs one toy player against a link that delivers arbitrary bytes, or ticks with arbitrary
 * content, one message a frame. The fuzzer also picks the buttons and the passing of time. There
 * are no checks: a crash or a sanitizer report is the failure.
 */
#include <fuzzer/FuzzedDataProvider.h>

#include "base/clock.h"
#include "base/log.h"
#include "lockstep/relay/messages.h"
#include "lockstep/relay/peer_link.h"
#include "toy_game.h"

namespace korvalen::lockstep {
namespace {

// A relay that says anything, one message a frame.
class HostileLink final : public PeerLink {
public:
    // Begins with a welcome, which the first Tick takes before any fuzzed data is used.
    std::optional<Bytes> next = Encode(Welcome{});

private:
    void SendReliable(ByteView) override {}
    void SendDatagram(ByteView) override {}
    // Hands out each message once, so a runner that reads until the link is empty comes to an end.
    std::optional<Bytes> Receive() override { return std::exchange(next, std::nullopt); }
};

void Fuzz(FuzzedDataProvider data) {
    ManualClock clock;
    HostileLink link;
    ToyPlayer player({.mode = GameMode::Multiplayer, .seatCount = 4, .link = &link}, clock);
    for (player.runner.Tick(); data.remaining_bytes() > 0; player.runner.Tick()) {
        const bool isTicks = data.ConsumeBool();
        const Bytes bytes = data.ConsumeBytes<uint8_t>(data.ConsumeIntegral<uint8_t>());
        // The valid wrapper brings the bytes past the message decoder to the code that unpacks
        // ticks.
        link.next = isTicks ? Encode(TickUpdate{data.ConsumeIntegral<int32_t>(), std::nullopt, bytes}) : bytes;
        player.controls.buttons = data.ConsumeIntegral<uint8_t>();
        clock.Advance(data.ConsumeIntegral<uint8_t>() / 250.0);
    }
}

}  // namespace
}  // namespace korvalen::lockstep

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korvalen::log::Redirect([](korvalen::log::Level, std::string_view) {});
    korvalen::lockstep::Fuzz({data, size});
    return 0;
}
