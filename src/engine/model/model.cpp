/*
 * Turns a Model tree into scene objects, one for each node. SpawnModel fetches the description and
 * BuildOn walks it from the root down, adding components to a node before its children.
 */
#include "engine/model/model.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/soft_shadow.h"
#include "engine/scene/per_scene.h"

namespace korvalen {

void Model::BuildOn(SceneObject& object) const {
    object.SetLocalPosition(position);
    object.SetLocalRotation(rotation);
    object.SetLocalScale(scale);
    if (!active) object.SetActive(false);
    if (mesh) object.Add<MeshRenderer>(mesh, materials);
    if (shadow) object.Add<SoftShadow>(*shadow);
    // The child gets its name here, as BuildOn does not set one.
    for (const Model& child : children) child.BuildOn(object.AddChild(child.name));
}

SceneObject& SpawnModel(std::string_view asset, SceneObject& parent) {
    const Model& model = LoadOnce<Model>(parent.GetScene(), asset);
    return parent.Instantiate(model.name, [&](SceneObject& object) { model.BuildOn(object); });
}

}  // namespace korvalen
