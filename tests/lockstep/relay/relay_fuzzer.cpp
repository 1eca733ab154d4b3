/*
 * Feeds a relay with arbitrary messages from several connections and aborts if anything it sends
 * back can't be decoded or is too large. Fuzz draws each message either as raw bytes or as a
 * well-formed report, and the transport checks every answer as it is sent.
 */
#include <cstdlib>

#include <fuzzer/FuzzedDataProvider.h>

#include "lockstep/relay/peer_link.h"
#include "lockstep/relay/relay.h"

namespace korvalen::lockstep {
namespace {

// Whatever one player sends, what the others are sent must be well formed.
class CheckingTransport final : public RelayTransport {
    void SendReliable(int32_t, ByteView message) override { Check(message, kMaxReliableSize); }
    void SendDatagram(int32_t, ByteView message) override { Check(message, kMaxDatagramSize); }

    static void Check(ByteView bytes, size_t maxSize) {
        const std::optional<RelayMessage> message = DecodeRelayMessage(bytes);
        // An abort is what the fuzzer records as a finding, together with the input that led to
        // it.
        if (!message || bytes.size() > maxSize) std::abort();
        const auto* update = std::get_if<TickUpdate>(&*message);
        // The packed ticks are bytes inside the update, so they get a check of their own.
        if (update && !UnpackTicks(update->packedTicks)) std::abort();
    }
};

// Ticks near the relay's own are hard to hit by mutating bytes.
Bytes PlausibleReport(FuzzedDataProvider& data, int32_t tick) {
    InputReport report{data.ConsumeIntegral<uint32_t>(), data.ConsumeIntegralInRange(0, tick + 2),
                       data.ConsumeIntegral<uint8_t>(), data.ConsumeIntegralInRange(1, tick + 200)};
    // The factor of 128 takes x far beyond 16 bits, down to -4194304, while y stays within them.
    report.inputs = {
        {data.ConsumeIntegral<int16_t>() * 128, data.ConsumeIntegral<int16_t>(), data.ConsumeIntegral<uint8_t>()}};
    // The newest tick is at least 1, so this range is never empty.
    report.presses = {{data.ConsumeIntegralInRange(1, report.newestTick), data.ConsumeIntegral<uint8_t>()}};
    return Encode(std::move(report));
}

void Fuzz(FuzzedDataProvider data) {
    CheckingTransport transport;
    // A small limit lets short inputs reach the end of the history.
    Relay relay(transport, {.maxHistoryBytes = 400});
    double now = 0;
    relay.Receive({0, "host"}, Encode(JoinRequest{kMaxSeats}), now);
    while (data.remaining_bytes() > 0) {
        const int32_t actor = data.ConsumeIntegralInRange(0, 7);
        const std::string userId = data.ConsumeBytesAsString(1);
        const Bytes message = data.ConsumeBool() ? PlausibleReport(data, relay.ConfirmedTicks())
                                                 : data.ConsumeBytes<uint8_t>(data.ConsumeIntegral<uint8_t>());
        relay.Receive({actor, userId}, message, now);
        // Time moves by 0 to 1.02 seconds a message and never backwards.
        relay.Advance(now += data.ConsumeIntegral<uint8_t>() / 250.0);
    }
}

}  // namespace
}  // namespace korvalen::lockstep

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korvalen::lockstep::Fuzz({data, size});
    return 0;
}
