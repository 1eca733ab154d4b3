#pragma once

#include <memory>
#include <vector>

#include "sim/bots/bt_parent_node.h"

namespace korvalen::lockstep {
class AssetDatabase;
}  // namespace korvalen::lockstep

namespace korvalen::sim {

class BTBranch;

// Builds nodes from data. A node is {"Node": its type, its fields}, with "Children" if it is a composite, or else the
// GUID of a BTBranch. Throws DataError for a bad field, a broken link or a branch that contains itself.
class BTNodeReader {
public:
    explicit BTNodeReader(const lockstep::AssetDatabase& database) : _database(database) {}

    std::unique_ptr<BTNode> ReadNode(const DataNode& source);

private:
    using Builder = std::unique_ptr<BTNode> (BTNodeReader::*)(const DataNode&);

    static Builder BuilderOf(const DataNode& type);

    template <class Node>
    std::unique_ptr<BTNode> Build(const DataNode& source);
    std::unique_ptr<BTNode> ReadBranch(const DataNode& link);

    const lockstep::AssetDatabase& _database;
    std::vector<const BTBranch*> _openBranches;
};

}  // namespace korvalen::sim
