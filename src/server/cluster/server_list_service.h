#pragma once

#include "server/cluster/heartbeat.h"
#include "server/host/router.h"

namespace korvalen::server {

// Answers anyone who asks which servers are up, at once, as the last heartbeat read them: games time the answer to
// find the nearest server, which a round trip to the database would spoil.
void ServeServerList(Router& router, const Heartbeat& heartbeat);

}  // namespace korvalen::server
