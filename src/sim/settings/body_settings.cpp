/*
 * Fills the physics part of an asset in two steps, plain values by Read and pointers to the prefab
 * and material by Link, and builds from it a dynamic body, for which both steps must have run.
 */
#include "sim/settings/body_settings.h"

#include <stdexcept>

#include "sim/settings/read_checked.h"
#include "sim/settings/view_template.h"

namespace korvalen::sim {

using lockstep::ShapeKind;

lockstep::Shape PhysicsSettings::GetDynamicShape3D() const {
    switch (Shape) {
        case ShapeKind::Sphere: return lockstep::Shape::Sphere(Extents.X);
        case ShapeKind::Box: return lockstep::Shape::Box(Extents);
        default: throw std::logic_error("a moving body of this shape is not implemented");
    }
}

lockstep::RigidBody PhysicsSettings::MakeBody() const {
    return lockstep::RigidBody::CreateDynamic(GetDynamicShape3D(), Mass, PhysicsMaterial);
}

void Read(const DataNode& node, PhysicsSettings& settings) {
    GetPositive(node, "Mass", settings.Mass);
    settings.Shape = node["Shape"].AsOneOf<ShapeKind>({{"Sphere", ShapeKind::Sphere}, {"Box", ShapeKind::Box}});
    node.Get("Extents", settings.Extents);
    // The sizes are checked on the built shape, not on the raw field, so Shape has to be read
    // first: it decides what is taken from Extents, for a sphere the first value alone.
    const Vector3 size = settings.GetDynamicShape3D().Extents;
    node["Extents"].Require(size.X > 0 && size.Y > 0 && size.Z > 0, "must be greater than zero");
}

void BodySettings::Link(const AssetDatabase& database, const DataNode& source) {
    Prefab = &database.Require<ViewTemplate>(source["Prefab"]);
    PhysicsSettings.PhysicsMaterial =
        &database.Require<lockstep::PhysicsMaterial>(source["PhysicsSettings"]["PhysicsMaterial"]);
}

}  // namespace korvalen::sim
