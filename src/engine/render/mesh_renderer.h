#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace korvalen {

class Mesh;

// Shows a mesh at its object, with materials of its own. Triangles whose material is not in the list are left out.
class MeshRenderer final : public Drawable {
public:
    MeshRenderer(std::shared_ptr<const Mesh> shape, std::vector<Material> looks)
        : mesh(std::move(shape)), materials(std::move(looks)) {}

    std::shared_ptr<const Mesh> mesh;
    std::vector<Material> materials;
    float opacity = 1;  // multiplies that of every material

    Material* FindMaterial(std::string_view name);

    void Submit(RenderQueue& queue) override;
};

// Every material of that name at or below the object.
std::vector<Material*> FindMaterials(const SceneObject& root, std::string_view name);

}  // namespace korvalen
