/*
 * Builds a tree of tasks from data and drives its root from the scene's callbacks. Load fills the
 * table of kinds first, because composites call Build again for their children while they are
 * made.
 */
#include "engine/behaviour/behaviour_tree.h"

#include "engine/behaviour/composites.h"
#include "engine/scene/per_scene.h"

namespace korvalen::behaviour {

Variables& GlobalVariables(Scene& scene) {
    return PerScene<Variables>(scene);
}

void BehaviourTree::Load(const DataNode& root, const TaskKinds& kinds) {
    _kinds = CompositeKinds();
    // Inserting leaves existing keys alone, so a game's kind cannot replace a composite of the
    // same name.
    _kinds.insert(kinds.begin(), kinds.end());
    _root = Build(root);
}

std::unique_ptr<Task> BehaviourTree::Build(const DataNode& node) {
    const auto kind = _kinds.find(node["task"].AsString());
    if (kind == _kinds.end()) node["task"].Fail("there is no such task");
    return kind->second({node, *this});
}

const Variable* BehaviourTree::FindVariable(std::string_view name) const {
    // The tree's own variable hides a global one of the same name even where the two hold
    // different types.
    if (const auto own = _variables.find(name); own != _variables.end()) return &own->second;
    const Variables& globals = GlobalVariables(GetScene());
    const auto global = globals.find(name);
    return global != globals.end() ? &global->second : nullptr;
}

void BehaviourTree::FixedUpdate() {
    if (_root) _root->FixedTick();
}

void BehaviourTree::Update() {
    if (_root) _root->Tick();
}

void BehaviourTree::OnDisable() {
    if (_root) _root->Abort();
}

}  // namespace korvalen::behaviour
