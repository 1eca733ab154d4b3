#pragma once

#include <map>
#include <string>

#include "protocol/transport/address.h"
#include "protocol/transport/event_loop.h"
#include "protocol/transport/tls.h"

namespace korvalen {

// A server, and how to know that it is the right one.
struct ServerEndpoint {
    protocol::HostAndPort address;

    // The SHA-256 of its certificate, in hexadecimal. When empty, the system's authorities must vouch for the host.
    std::string fingerprint;
};

// The game's side of the network. Everything that stands on it calls back from Poll, on the main thread, and must be
// destroyed before it.
class Network {
public:
    // Once a frame. Never waits.
    void Poll() { _loop.Poll(); }

    protocol::EventLoop& Loop() { return _loop; }
    const protocol::TlsContext& TrustFor(const ServerEndpoint& server);

private:
    protocol::EventLoop _loop;
    std::map<std::string, protocol::TlsContext> _trustByFingerprint;
};

}  // namespace korvalen
