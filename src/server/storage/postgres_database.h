#pragma once

#include <memory>
#include <string>

#include "server/storage/database.h"

namespace korvalen::server {

// Connects to a PostgreSQL database, given as a URL such as postgresql://user@host:port/name. Throws StorageError.
//
// The password is the URL's, if it has one; otherwise the PGPASSWORD environment variable's, or else the one for this
// host, port, database and user in the password file that PGPASSFILE names (by default ~/.pgpass). Errors never quote
// it.
std::unique_ptr<Database> OpenPostgresDatabase(const std::string& url);

}  // namespace korvalen::server
