#pragma once

#include <memory>

#include "protocol/transport/address.h"

namespace korvalen {

// A bad network between games and a server: TCP and UDP on one loopback port, passed on by a thread of its own.
// TLS goes straight through, so the server's fingerprint holds. Safe from any thread; a change holds on return.
class FaultyProxy {
public:
    struct Conditions {
        double delaySeconds = 0;  // Each way.
        double loss = 0;          // The share of datagrams that are dropped, each way.
        // Nobody is told: datagrams vanish, and streams stall until the link is back.
        bool isCut = false;
    };

    // The server's host is a number.
    explicit FaultyProxy(const protocol::HostAndPort& server);
    ~FaultyProxy();

    const protocol::HostAndPort& Address() const;

    void SetConditions(Conditions conditions);

    // Closes every stream at both ends. New ones are still accepted.
    void DropConnections();

private:
    class Relay;
    std::unique_ptr<Relay> _relay;
};

}  // namespace korvalen
