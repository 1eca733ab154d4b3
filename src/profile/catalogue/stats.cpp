/*
 * Reads the ranges of statistics from data nodes and refuses one that does not rise.
 */
#include "profile/catalogue/stats.h"

#include "base/data_node.h"

namespace korvalen {

void Read(const DataNode& node, Stats& stats) {
    const std::vector<DataNode> bounds = node.Elements(2);
    stats = {bounds[0].AsFloat(), bounds[1].AsFloat()};
    // Equal bounds are refused too, so GetDifferences is above zero for a range read here.
    node.Require(stats.min < stats.max, "must rise from its first number to its second");
}

void Read(const DataNode& node, GlobalStats& stats) {
    node.Get("globalSpeed", stats.globalSpeed);
    node.Get("globalPower", stats.globalPower);
}

}  // namespace korvalen
