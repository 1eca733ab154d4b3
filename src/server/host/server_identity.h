#pragma once

#include "protocol/transport/tls.h"
#include "server/server_options.h"

// What makes a server the same one after a restart. Each is made on the first start and kept in the data folder.
namespace korvalen::server {

// With the operator's certificate if the options name one. Throws std::runtime_error that names the file.
protocol::TlsContext LoadTlsContext(const ServerOptions& options);

// Tells this server from others that share its database.
std::string LoadServerId(const Path& dataFolder);

}  // namespace korvalen::server
