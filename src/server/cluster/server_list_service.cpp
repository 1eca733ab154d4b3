/*
 * The handler keeps a reference to the heartbeat, which must therefore outlive the router's use of
 * it.
 */
#include "server/cluster/server_list_service.h"

namespace korvalen::server {

void ServeServerList(Router& router, const Heartbeat& heartbeat) {
    router.OnRequest<protocol::ListServers>(
        [&heartbeat](Peer&, const auto&, const auto& responder) { responder.Succeed(heartbeat.ServersUp()); });
}

}  // namespace korvalen::server
