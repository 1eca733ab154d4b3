#pragma once

#include "lockstep/physics/rigid_body.h"
#include "sim/math_addon.h"
#include "sim/settings/asset_links.h"

namespace korvalen::sim {

struct PhysicsSettings {
    Fixed Mass;
    const lockstep::PhysicsMaterial* PhysicsMaterial = nullptr;  // once linked
    lockstep::ShapeKind Shape = lockstep::ShapeKind::None;
    Vector3 Extents;  // half sizes; a sphere's radius is the first

    // Throws std::logic_error for anything but a sphere or a box.
    lockstep::Shape GetDynamicShape3D() const;

    // At rest.
    lockstep::RigidBody MakeBody() const;
};

void Read(const DataNode& node, PhysicsSettings& settings);

// What the settings of the ball and of the cars share.
struct BodySettings : lockstep::Asset {
    AssetRefViewTemplate Prefab;  // once linked
    sim::PhysicsSettings PhysicsSettings;

    void Link(const AssetDatabase& database, const DataNode& source) override;
};

}  // namespace korvalen::sim
