#pragma once

#include <functional>

#include "base/clock.h"
#include "platform/net/network.h"

namespace korvalen::probe {

// The server under test, and the loop that all of the probe's connections share. One thread.
class Bench {
public:
    explicit Bench(ServerEndpoint server) : server(std::move(server)) {}

    // Polls until the condition holds, or returns false once the seconds have passed.
    bool PollUntil(const std::function<bool()>& condition, double seconds);
    void PollFor(double seconds) {
        PollUntil([] { return false; }, seconds);
    }
    // The same, for what must happen before an attack can be tried at all.
    void Require(const std::function<bool()>& condition, const char* what);

    const ServerEndpoint server;
    const SystemClock clock;
    Network network;
    // On every round of polling, for what measures while an attack goes on.
    std::function<void(double now)> onPoll;
};

}  // namespace korvalen::probe
