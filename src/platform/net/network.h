#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "protocol/transport/address.h"
#include "protocol/transport/event_loop.h"
#include "protocol/transport/tls.h"

namespace korvalen {

class MatchSocket;

// A server, and how to know that it is the right one.
struct ServerEndpoint {
    protocol::HostAndPort address;

    // The SHA-256 of its certificate, in hexadecimal. When empty, the system's authorities must vouch for the host.
    std::string fingerprint;
};

struct NetworkUsage {
    // All match links share one socket for each address family, as a process that plays many matches at once does,
    // rather than each having one of its own, as a game does.
    bool sharesMatchSocket = false;
};

// The game's side of the network. Everything that stands on it calls back from Poll, on the main thread, and must be
// destroyed before it.
class Network {
public:
    explicit Network(NetworkUsage usage = {}) : _usage(usage) {}
    ~Network();

    // Once a frame. Never waits.
    void Poll() { _loop.Poll(); }

    protocol::EventLoop& Loop() { return _loop; }
    const protocol::TlsContext& TrustFor(const ServerEndpoint& server);

    // For a new match link to a server of this family. Throws NetworkError when there is no socket to be had.
    std::shared_ptr<MatchSocket> MatchSocketFor(bool isV6);

private:
    NetworkUsage _usage;
    protocol::EventLoop _loop;
    std::map<std::string, protocol::TlsContext> _trustByFingerprint;
    // For IPv4 and IPv6, when they are shared.
    std::array<std::shared_ptr<MatchSocket>, 2> _sharedMatchSockets;
};

}  // namespace korvalen
