#include "sim/bots/bt_branch.h"

#include "sim/bots/bt_node_reader.h"

namespace korvalen::sim {

// A branch that no tree uses yet is checked all the same.
void BTBranch::Validate(const lockstep::AssetDatabase& database, const DataNode& /*source*/) const {
    BTNodeReader(database).ReadNode(_tree);
}

}  // namespace korvalen::sim
