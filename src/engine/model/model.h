#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/material.h"

namespace korvalen {

class AssetStore;
class Mesh;
class SceneObject;

// A tree of named nodes with meshes, as a model file describes it (docs/models.md). Needs no context.
struct Model {
    std::string name;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    bool active = true;
    std::shared_ptr<const Mesh> mesh;  // may be missing
    std::vector<Material> materials;
    std::optional<Vec2> shadow;  // the size of a SoftShadow
    std::vector<Model> children;

    // `asset` is a name such as "models/hats/crown.json". Throws DataError.
    static Model Load(const AssetStore& assets, std::string_view asset);

    // Makes the object the root node, in all but its name. A node with a mesh gets a MeshRenderer.
    void BuildOn(SceneObject& object) const;
};

// Builds a model file below `parent`, on an object named after the root node, or else after the file.
// A scene reads each file only once. Throws DataError.
SceneObject& SpawnModel(std::string_view asset, SceneObject& parent);

}  // namespace korvalen
