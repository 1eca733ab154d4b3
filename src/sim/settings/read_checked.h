#pragma once

#include "base/data_node.h"

// Read a member of a settings asset and refuse a value that the rules could not work with.
namespace korvalen::sim {

template <class Number>
void GetPositive(const DataNode& node, std::string_view key, Number& value) {
    node.Get(key, value);
    node[key].Require(value > 0, "must be greater than zero");
}

template <class Number>
void GetNonNegative(const DataNode& node, std::string_view key, Number& value) {
    node.Get(key, value);
    node[key].Require(value >= 0, "must not be negative");
}

}  // namespace korvalen::sim
