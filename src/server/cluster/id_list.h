#pragma once

#include <set>
#include <string>
#include <vector>

#include "server/storage/database.h"

namespace korvalen::server {

// For a statement that looks up some ids at once: appends them to the arguments, padded with copies of the last to a
// multiple of a few, so that a database that keeps its statements keeps only a few, and returns their placeholders for
// an IN list, as "$3, $4, $5". There must be at least one.
std::string AppendIdList(std::vector<SqlValue>& arguments, const std::set<std::string>& ids);

}  // namespace korvalen::server
