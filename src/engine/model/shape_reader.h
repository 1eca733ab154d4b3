#pragma once

#include <functional>

#include "base/data_node.h"
#include "engine/geometry/geometry.h"

namespace korvalen {

// Gives the number of the material that a node names.
using MaterialNumbering = std::function<int(const DataNode& name)>;

// The shape that a part of a model file describes, before it is placed. Its main material has the number `material`.
Geometry ReadShape(const DataNode& part, int material, const MaterialNumbering& numberOf);

}  // namespace korvalen
