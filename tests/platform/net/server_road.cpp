/*
 * Reserves a free port for a server and sets a proxy before it, whose address Lead() makes the
 * public one.
 */
#include "platform/net/server_road.h"

#include "support/free_port.h"

namespace korvalen {

ServerRoad::ServerRoad() : serverAddress{"127.0.0.1", FreePort()}, proxy(serverAddress) {}

server::ServerOptions ServerRoad::Lead(server::ServerOptions options) const {
    options.listen = serverAddress;
    options.publicAddress = proxy.Address();
    return options;
}

}  // namespace korvalen
