#include "server/cluster/server_list_service.h"

#include "server/cluster/server_table.h"

namespace korvalen::server {

void ServeServerList(Router& router, Storage& storage) {
    router.OnRequest<protocol::ListServers>([&storage](Peer&, const auto&, const auto& responder) {
        storage.Answer(responder, Storage::Access::Read, ServersUp);
    });
}

}  // namespace korvalen::server
