#pragma once

#include "base/clock.h"
#include "protocol/transport/tls.h"
#include "server/cluster/server_table.h"
#include "server/server_options.h"

// What makes a server the same one after a restart. Each is made on the first start and kept in the data folder.
namespace korvalen::server {

// With the operator's certificate if the options name one. Throws std::runtime_error that names the file.
protocol::TlsContext LoadTlsContext(const ServerOptions& options);

// Tells this server from others that share its database.
std::string LoadServerId(const Path& dataFolder);

// Whether a server has made its id in the folder, and so has run there before.
bool HasServerId(const Path& dataFolder);

// This process's run of the server in the folder, which tells it from another process that has a copy of the folder.
ServerRun StartServerRun(const Path& dataFolder, const Clock& clock);

}  // namespace korvalen::server
