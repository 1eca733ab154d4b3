#pragma once

#include "server/host/router.h"
#include "server/storage/storage.h"

namespace korvalen::server {

// Answers anyone who asks which servers are up, from the table of servers.
void ServeServerList(Router& router, Storage& storage);

}  // namespace korvalen::server
