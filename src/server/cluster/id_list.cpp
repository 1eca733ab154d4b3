/*
 * Numbers the placeholders on from the arguments already there, so a statement's fixed arguments
 * must be added first.
 */
#include "server/cluster/id_list.h"

#include <fmt/core.h>

namespace korvalen::server {

namespace {

constexpr size_t kIdsAtOnce = 8;

}  // namespace

std::string AppendIdList(std::vector<SqlValue>& arguments, const std::set<std::string>& ids) {
    // With two arguments and three ids, first is 3, and five copies of the last id stretch the
    // list to "$3" through "$10".
    const size_t first = arguments.size() + 1;
    for (const std::string& id : ids) arguments.emplace_back(id);
    while ((arguments.size() + 1 - first) % kIdsAtOnce != 0) arguments.push_back(arguments.back());
    std::string list;
    for (size_t index = first; index <= arguments.size(); ++index) {
        list += fmt::format("{}${}", index > first ? ", " : "", index);
    }
    return list;
}

}  // namespace korvalen::server
