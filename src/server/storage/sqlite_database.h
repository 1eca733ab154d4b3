#pragma once

#include <memory>

#include "base/files.h"
#include "server/storage/database.h"

namespace korvalen::server {

// Creates the file if need be, for its owner only. Throws StorageError or FileError.
std::unique_ptr<Database> OpenSqliteDatabase(const Path& file);

}  // namespace korvalen::server
