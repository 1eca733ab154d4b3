/*
 * Turns a mesh and its materials into queue entries, one for each slot that would show, and looks
 * materials up by name. The entries and the returned pointers refer into the renderer's own list,
 * so resizing that list leaves them dangling.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/render/mesh.h"
#include "engine/render/render_queue.h"
#include "engine/scene/scene_object.h"

namespace korvalen {

Material* MeshRenderer::FindMaterial(std::string_view name) {
    const auto material = std::ranges::find(materials, name, &Material::name);
    return material == materials.end() ? nullptr : &*material;
}

void MeshRenderer::Submit(RenderQueue& queue) {
    for (size_t slot = 0; mesh && slot < materials.size(); ++slot) {
        const Material& material = materials[slot];
        // Alpha and opacity count together, so either at 0 drops the slot. A sticker has nothing
        // to show without its texture.
        const bool isBlank = material.color.a * opacity <= 0 || (material.sticker && material.texture.empty());
        if (mesh->Uses(slot) && !isBlank)
            queue.surfaces.push_back({mesh.get(), slot, &material, &Object().WorldMatrix(), opacity});
    }
}

std::vector<Material*> FindMaterials(const SceneObject& root, std::string_view name) {
    std::vector<Material*> found;
    for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (Material* material = renderer->FindMaterial(name)) found.push_back(material);
    }
    return found;
}

}  // namespace korvalen
