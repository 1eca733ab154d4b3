/*
 * Reads a surface's values from a data node and holds each to its range.
 */
#include "lockstep/physics/physics_material.h"

#include "base/data_node.h"

namespace korvalen::lockstep {

void Read(const DataNode& node, PhysicsMaterial& material) {
    material.Restitution = ReadBetween(node["Restitution"], 0, 1);
    material.Friction = ReadBetween(node["Friction"], 0, 10);
    // Spring and both drags are optional: an absent one keeps the material's present value, zero
    // in a new material.
    if (const auto spring = node.Find("Spring")) material.Spring = ReadBetween(*spring, 0, 100);
    if (const auto drag = node.Find("Drag")) material.Drag = ReadBetween(*drag, 0, 10);
    if (const auto drag = node.Find("AngularDrag")) material.AngularDrag = ReadBetween(*drag, 0, 10);
}

}  // namespace korvalen::lockstep
