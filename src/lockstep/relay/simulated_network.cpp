/*
 * Runs a relay and its players' links on one manual clock. Advance moves time in small steps, and
 * after each the relay gets whatever has arrived on the up paths. What it sends comes back through
 * the private transport methods onto the down paths.
 */
#include "lockstep/relay/simulated_network.h"

#include <cmath>

namespace korvalen::lockstep {

SimulatedNetwork::SimulatedNetwork(int expectedPlayers, LinkConditions conditions, uint32_t seed,
                                   RelaySettings settings)
    : _conditions(conditions), _seed(seed), _relay(*this, settings) {
    _relay.SetExpectedPlayers(expectedPlayers);
}

SimulatedLink& SimulatedNetwork::Connect(std::string userId) {
    const auto seed = static_cast<uint32_t>(_seed * 1000 + _connections.size());
    // A deque does not move its elements when it grows at the end, so references returned earlier
    // stay valid.
    return _connections.emplace_back(std::move(userId), _clock, _conditions, seed).link;
}

void SimulatedNetwork::Advance(double seconds) {
    // A server wakes for every packet, not once a frame.
    constexpr double kLongestStepSeconds = 0.002;

    // A 60th of a second takes ceil(8.33) = 9 steps of 1.85 ms. Zero seconds take no step, so the
    // division below is not reached.
    const int steps = static_cast<int>(std::ceil(seconds / kLongestStepSeconds));
    for (int step = 0; step < steps; ++step) {
        _clock.Advance(seconds / steps);
        ServeRelay();
    }
}

void SimulatedNetwork::SendReliable(int32_t actor, ByteView message) {
    _connections.at(actor - 1).link.Down().SendReliable(message);
}

void SimulatedNetwork::SendDatagram(int32_t actor, ByteView message) {
    _connections.at(actor - 1).link.Down().SendDatagram(message);
}

void SimulatedNetwork::ServeRelay() {
    int32_t actor = 0;
    for (Connection& connection : _connections) {
        ++actor;
        while (const std::optional<Bytes> message = connection.link.Up().Receive()) {
            _relay.Receive({actor, connection.userId}, *message, _clock.Seconds());
        }
    }
    _relay.Advance(_clock.Seconds());
}

}  // namespace korvalen::lockstep
