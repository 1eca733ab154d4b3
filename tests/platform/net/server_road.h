#pragma once

#include "protocol/faulty_proxy.h"
#include "server/test_server.h"

namespace korvalen {

// The only way that games know to a server of a shared database: a FaultyProxy at which the server lists itself, so
// that a test can delay, cut or drop the games' connections while the server goes on. It is made before the server,
// whose options it gives.
class ServerRoad {
public:
    ServerRoad();

    // Listening where the road leads, and listed at the road.
    server::ServerOptions Lead(server::ServerOptions options) const;

    // The server as its list names it.
    ServerEndpoint Endpoint(const TestServer& server) const { return {proxy.Address(), server.Endpoint().fingerprint}; }

    const protocol::HostAndPort serverAddress;
    FaultyProxy proxy;
};

}  // namespace korvalen
