/*
 * Reopens the file for every record and flushes it, so that no line waits in memory between calls.
 */
#include "platform/analytics/json_lines.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "base/clock.h"
#include "base/log.h"

namespace korvalen {

void JsonLines::Append(nlohmann::json record) const {
    std::error_code error;
    create_directories(_file.parent_path(), error);
    // A missing file gives the largest size and an error, hence the second test.
    if (file_size(_file, error) >= kLargestBytes && !error) rename(_file, Path(_file).concat(".old"), error);

    record["time"] = _clock.UtcNow().ToString();
    std::ofstream file(_file, std::ios::app);
    file << record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
    if (!file) log::Warning("Cannot append to {}", _file.string());
}

}  // namespace korvalen
