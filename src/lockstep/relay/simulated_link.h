#pragma once

#include <map>
#include <random>

#include "lockstep/relay/peer_link.h"

namespace korvalen {
class Clock;
}

namespace korvalen::lockstep {

// The same in both directions.
struct LinkConditions {
    double latencySeconds = 0;  // One way.
    double jitterSeconds = 0;   // Each packet takes up to this much more or less.
    double loss = 0;            // The fraction of packets that are lost. Below 1.
};

// One direction of a simulated connection. A lost datagram is gone; a lost reliable message is sent again later and
// holds up those behind it.
class SimulatedPath {
public:
    SimulatedPath(const Clock& clock, const LinkConditions& conditions, uint32_t seed);

    void SendReliable(ByteView message);
    void SendDatagram(ByteView message);
    std::optional<Bytes> Receive();

    // Nothing that is sent before then gets through until then, and no datagram ever does.
    void BlackOutUntil(double seconds) { _blackOutEnd = seconds; }

    // What has been sent, with the headers and sealing that a real network adds.
    size_t WireBytes() const { return _wireBytes; }

private:
    double DrawFraction();
    double DrawDelay();

    const Clock& _clock;
    const LinkConditions& _conditions;
    std::mt19937 _random;
    std::multimap<double, Bytes> _inFlight;  // By time of arrival.
    double _lastReliableArrival = 0;
    double _blackOutEnd = 0;
    size_t _wireBytes = 0;
};

// A player's connection in a SimulatedNetwork.
class SimulatedLink final : public PeerLink {
public:
    SimulatedLink(const Clock& clock, LinkConditions conditions, uint32_t seed)
        : _conditions(conditions), _up(clock, _conditions, 2 * seed), _down(clock, _conditions, 2 * seed + 1) {}

    void SendReliable(ByteView message) override { _up.SendReliable(message); }
    void SendDatagram(ByteView message) override { _up.SendDatagram(message); }
    std::optional<Bytes> Receive() override { return _down.Receive(); }

    void SetConditions(const LinkConditions& conditions) { _conditions = conditions; }

    SimulatedPath& Up() { return _up; }
    SimulatedPath& Down() { return _down; }

private:
    LinkConditions _conditions;
    SimulatedPath _up;
    SimulatedPath _down;
};

}  // namespace korvalen::lockstep
