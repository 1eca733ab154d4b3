#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/data_node.h"

namespace korvalen::behaviour {

class BehaviourTree;

enum class Status { Success, Failure, Running };

// One node of one tree. It starts with its first tick, and ends when it gives a result or is aborted.
class Task {
public:
    virtual ~Task() = default;

    Status Tick();
    void Abort();

    // Reaches only a task that is running.
    void FixedTick() {
        if (_isRunning) OnFixedUpdate();
    }

    // A condition changes nothing and never runs on, so it may be asked again at any time.
    virtual bool IsCondition() const { return false; }

    // Asked in every tick while a later branch of a selector runs. True makes this one run in its place.
    virtual bool TakesOver() { return false; }

protected:
    virtual void OnStart() {}
    virtual Status OnUpdate() = 0;
    virtual void OnFixedUpdate() {}
    virtual void OnAbort() {}

private:
    bool _isRunning = false;
};

class Condition : public Task {
public:
    bool IsCondition() const final { return true; }

private:
    virtual bool Holds() = 0;
    Status OnUpdate() final { return Holds() ? Status::Success : Status::Failure; }
};

// What a task is made from: its entry in the tree's file, and the tree that it will run in.
struct TaskSource {
    DataNode node;
    BehaviourTree& tree;
};

// The kinds of task, by the names that files give them.
using TaskKinds = std::map<std::string, std::function<std::unique_ptr<Task>(const TaskSource&)>, std::less<>>;

template <class Kind>
std::unique_ptr<Task> Make(const TaskSource& source) {
    return std::make_unique<Kind>(source);
}

}  // namespace korvalen::behaviour
