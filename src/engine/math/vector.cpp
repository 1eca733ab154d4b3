/*
 * Reads vectors from data nodes through one template, which fills the components in list order.
 */
#include "engine/math/vector.h"

#include "base/data_node.h"

namespace korvalen {
namespace {

template <class Vector>
void ReadComponents(const DataNode& node, Vector& vector) {
    int axis = 0;
    // The vector type supplies the count, 2 for Vec2 and 3 for Vec3.
    for (const DataNode& component : node.Elements(Vector::length())) vector[axis++] = component.AsFloat();
}

}  // namespace

void Read(const DataNode& node, Vec2& vector) {
    ReadComponents(node, vector);
}

void Read(const DataNode& node, Vec3& vector) {
    ReadComponents(node, vector);
}

}  // namespace korvalen
