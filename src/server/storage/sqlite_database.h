#pragma once

#include <memory>

#include "base/files.h"
#include "server/storage/database.h"

namespace korvalen::server {

// Missing, or without a table. Throws StorageError for a file that is not a database.
bool IsEmptySqliteDatabase(const Path& file);

// Creates the file if need be, for its owner only. Throws StorageError or FileError.
std::unique_ptr<Database> OpenSqliteDatabase(const Path& file);

}  // namespace korvalen::server
