#pragma once

#include "server/storage/database.h"

namespace korvalen::server {

// Creates the tables or brings them up to date, all at once. Throws StorageError for those of a newer server.
void UpgradeSchema(Database& database);

// A random key that every server on this database shares. The first to ask for it makes it.
Bytes LoadSharedKey(Database& database, const std::string& name, size_t size);

}  // namespace korvalen::server
