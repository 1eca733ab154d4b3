/*
 * Reads a tree of emitters from a data file and builds it on scene objects. ReadEffect and BuildOn
 * both recurse through the children, so the objects mirror the tree in the file. SpawnEffect makes
 * and places the top object itself, since BuildOn does this only for children.
 */
#include "engine/particles/effect.h"

#include <filesystem>

#include "base/asset_store.h"
#include "engine/scene/per_scene.h"

namespace korvalen {
namespace {

Effect ReadEffect(const DataNode& node, const AssetStore& assets) {
    Effect effect{.settings = node.As<EmitterSettings>()};
    // Checked for every emitter in the tree, so a missing picture fails while loading and not when
    // it is first drawn.
    node.Require(effect.settings.picture.empty() || assets.Has(effect.settings.picture), "no such picture");
    node.GetOptional("name", effect.name);
    node.GetOptional("position", effect.position);
    node.GetOptional("destroysObjectWhenDone", effect.destroysObjectWhenDone);
    if (const auto children = node.Find("children")) {
        for (const DataNode& child : children->Elements()) effect.children.push_back(ReadEffect(child, assets));
    }
    return effect;
}

}  // namespace

Effect Effect::Load(const AssetStore& assets, std::string_view asset) {
    Effect effect = ReadEffect(assets.ReadData(asset), assets);
    // Replaces any name given at the top of the file: "effects/nitro_flame.json" becomes
    // "nitro_flame".
    effect.name = std::filesystem::path(asset).stem();
    return effect;
}

ParticleSystem& Effect::BuildOn(SceneObject& object) const {
    ParticleSystem& system = object.Add<ParticleSystem>(settings);
    system.destroysObjectWhenDone = destroysObjectWhenDone;
    for (const Effect& child : children) {
        SceneObject& below = object.AddChild(child.name);
        below.SetLocalPosition(child.position);
        child.BuildOn(below);
    }
    return system;
}

ParticleSystem& SpawnEffect(std::string_view asset, SceneObject& parent) {
    const Effect& effect = LoadOnce<Effect>(parent.GetScene(), asset);
    SceneObject& object = parent.AddChild(effect.name);
    object.SetLocalPosition(effect.position);
    return effect.BuildOn(object);
}

}  // namespace korvalen
