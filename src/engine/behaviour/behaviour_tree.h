#pragma once

#include <variant>

#include "engine/behaviour/task.h"
#include "engine/scene/component.h"

namespace korvalen::behaviour {

using Variable = std::variant<float, Handle<SceneObject>>;
using Variables = std::map<std::string, Variable, std::less<>>;

// Those that all trees of the scene see.
Variables& GlobalVariables(Scene& scene);

// Runs a tree of tasks while it is enabled: one tick a frame, starting over whenever the root gives a result.
//
// A node is {"task": KIND, ...its inputs}. Besides the game's own kinds there are those of composites.h.
class BehaviourTree final : public Component {
public:
    // Throws DataError.
    void Load(const DataNode& root, const TaskKinds& kinds);

    // For a task that has others below it, while the tree loads.
    std::unique_ptr<Task> Build(const DataNode& node);

    void SetVariable(const std::string& name, Variable value) { _variables[name] = std::move(value); }

    // The tree's own variable, or else the global one; null when there is neither.
    const Variable* FindVariable(std::string_view name) const;

private:
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;

    TaskKinds _kinds;
    Variables _variables;
    std::unique_ptr<Task> _root;
};

// An input of a task: the name of a variable or, for a number, the number itself.
// It is empty while no variable of that name and type is set.
template <class Value>
class Shared {
public:
    Shared(const TaskSource& source, std::string_view key) : _tree(source.tree) {
        const DataNode input = source.node[key];
        if constexpr (std::is_same_v<Value, float>) {
            if (input.IsNumber()) _constant = input.AsFloat();
        }
        if (!std::is_same_v<Value, float> || !input.IsNumber()) _name = input.AsString();
    }

    Value Get() const {
        const Value* value = _name.empty() ? nullptr : std::get_if<Value>(_tree.FindVariable(_name));
        return value ? *value : _constant;
    }

private:
    const BehaviourTree& _tree;
    std::string _name;
    Value _constant{};
};

using SharedFloat = Shared<float>;
using SharedObject = Shared<Handle<SceneObject>>;

}  // namespace korvalen::behaviour
