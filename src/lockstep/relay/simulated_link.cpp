/*
 * Fixes each message's arrival time when it is sent and keeps it in a queue ordered by that time
 * until Receive finds that the clock has reached it. Reliable messages never overtake one another,
 * while datagrams may be lost or reordered. Loss and delay are drawn from one seeded generator, so
 * the order of sends affects every later draw.
 */
#include "lockstep/relay/simulated_link.h"

#include <algorithm>

#include "base/clock.h"

namespace korvalen::lockstep {
namespace {

constexpr size_t kDatagramOverhead = 28 + 28;  // IP and UDP, and the sealing.
constexpr size_t kReliableOverhead = 52 + 30;  // IP and TCP, and a TLS record with the message's framing.
constexpr double kMinRetransmissionSeconds = 0.2;

}  // namespace

SimulatedPath::SimulatedPath(const Clock& clock, const LinkConditions& conditions, uint32_t seed)
    : _clock(clock), _conditions(conditions), _random(seed) {}

void SimulatedPath::SendReliable(ByteView message) {
    double sentAt = std::max(_clock.Seconds(), _blackOutEnd);
    _wireBytes += message.size() + kReliableOverhead;
    // Each loss costs a timeout and another copy on the wire. At 0.05 s latency without jitter,
    // one loss means arrival after 0.2 + 0.05 = 0.25 s.
    while (DrawFraction() < _conditions.loss) {
        sentAt += std::max(kMinRetransmissionSeconds, 2 * _conditions.latencySeconds);
        _wireBytes += message.size() + kReliableOverhead;
    }
    // A message held up by an earlier one gets the same arrival time, and the multimap keeps equal
    // keys in order of insertion.
    _lastReliableArrival = std::max(_lastReliableArrival, sentAt + DrawDelay());
    _inFlight.emplace(_lastReliableArrival, Bytes(message.begin(), message.end()));
}

void SimulatedPath::SendDatagram(ByteView message) {
    _wireBytes += message.size() + kDatagramOverhead;
    if (_clock.Seconds() < _blackOutEnd || DrawFraction() < _conditions.loss) return;
    _inFlight.emplace(_clock.Seconds() + DrawDelay(), Bytes(message.begin(), message.end()));
}

std::optional<Bytes> SimulatedPath::Receive() {
    if (_inFlight.empty() || _inFlight.begin()->first > _clock.Seconds()) return std::nullopt;
    return std::move(_inFlight.extract(_inFlight.begin()).mapped());
}

// The standard distributions differ between libraries, and a seed should name one run.
double SimulatedPath::DrawFraction() {
    return static_cast<double>(_random()) / 0x1p32;
}

double SimulatedPath::DrawDelay() {
    return std::max(0.0, _conditions.latencySeconds + (2 * DrawFraction() - 1) * _conditions.jitterSeconds);
}

}  // namespace korvalen::lockstep
