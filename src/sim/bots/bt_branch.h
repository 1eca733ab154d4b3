#pragma once

#include "base/data_node.h"
#include "lockstep/assets/asset.h"

namespace korvalen::sim {

// A part of a behaviour tree that has a GUID, so that trees and other branches can use it. Every use gets nodes of its
// own, and so its own state.
class BTBranch : public lockstep::Asset {
public:
    explicit BTBranch(const DataNode& source) : _tree(source["Tree"]) {}

    const DataNode& Tree() const { return _tree; }

    void Validate(const lockstep::AssetDatabase& database, const DataNode& source) const override;

private:
    DataNode _tree;
};

}  // namespace korvalen::sim
