/*
 * Supplies the tasks that hold other tasks. One template serves for both Sequence and Selector: it
 * ticks its children in order while they give `GoOn`, Success for the one and Failure for the
 * other, and gives back any other status at once, Running included. A later tick resumes at the
 * running child, after a look back at the earlier ones that may end the composite or move it to an
 * earlier branch.
 */
#include "engine/behaviour/composites.h"

#include "engine/behaviour/behaviour_tree.h"

namespace korvalen::behaviour {

namespace {

// Goes from child to child for as long as they end in `GoOn`.
template <Status GoOn>
class Composite final : public Task {
public:
    explicit Composite(const TaskSource& source) {
        source.node.GetOptional("abortsSelf", _abortsSelf);
        source.node.GetOptional("abortsLowerPriority", _abortsLowerPriority);
        for (const DataNode& child : source.node["children"].Elements()) _children.push_back(source.tree.Build(child));
        source.node.Require(!_children.empty(), "children must not be empty");
        // The leading condition is what can be asked again while another branch runs, hence the
        // sequence must begin with one.
        source.node.Require(!_abortsLowerPriority || (GoOn == Status::Success && _children.front()->IsCondition()),
                            "abortsLowerPriority needs a sequence that begins with a condition");
    }

    bool TakesOver() override {
        if (!_abortsLowerPriority) return false;
        size_t passed = 0;
        // Stops at the first child that is no condition: with two conditions and then an action,
        // `passed` ends at 2 and the next start goes straight to the action.
        for (; passed < _children.size() && _children[passed]->IsCondition(); ++passed) {
            if (_children[passed]->Tick() != GoOn) return false;
        }
        // A matter of chance must not be asked twice.
        _startsAt = passed;
        return true;
    }

private:
    void OnStart() override {
        // The exchange uses up the head start that TakesOver gave, so that a later ordinary start
        // begins at child 0 again.
        _current = std::exchange(_startsAt, 0);
        _hasJustStarted = true;
    }

    Status OnUpdate() override {
        if (!std::exchange(_hasJustStarted, false)) {
            if (const std::optional<Status> result = Reconsider()) return *result;
        }
        for (; _current < _children.size(); ++_current) {
            if (const Status status = _children[_current]->Tick(); status != GoOn) return status;
        }
        return GoOn;
    }

    // Looks again at the children before the running one. A result ends the whole composite.
    std::optional<Status> Reconsider() {
        for (size_t index = 0; index < _current; ++index) {
            Task& earlier = *_children[index];
            if (_abortsSelf && earlier.IsCondition()) {
                if (const Status status = earlier.Tick(); status != GoOn) {
                    // The child at _current is still running here. The composite ends with a
                    // result and not by Abort, so it has to stop that child itself.
                    OnAbort();
                    return status;
                }
            } else if (GoOn == Status::Failure && earlier.TakesOver()) {
                // Abort first, while _current still names the running child. If child 2 runs and
                // child 0 takes over, _current drops from 2 to 0, which ends this loop and lets
                // OnUpdate go on from there.
                OnAbort();
                _current = index;
            }
        }
        return std::nullopt;
    }

    void OnFixedUpdate() override { _children[_current]->FixedTick(); }
    void OnAbort() override { _children[_current]->Abort(); }

    std::vector<std::unique_ptr<Task>> _children;
    size_t _current = 0;
    size_t _startsAt = 0;
    bool _hasJustStarted = false;
    bool _abortsSelf = false;
    bool _abortsLowerPriority = false;
};

class Not final : public Condition {
public:
    explicit Not(const TaskSource& source) : _child(source.tree.Build(source.node["child"])) {
        source.node["child"].Require(_child->IsCondition(), "must be a condition");
    }

private:
    bool Holds() override { return _child->Tick() == Status::Failure; }

    std::unique_ptr<Task> _child;
};

class WaitTask final : public Task {
public:
    explicit WaitTask(const TaskSource& source) : _time(source.tree.Time()), _seconds(source, "seconds") {
        if (const std::optional<DataNode> child = source.node.Find("child")) _child = source.tree.Build(*child);
    }

private:
    void OnStart() override { _end = _time.time + _seconds.Get(); }

    Status OnUpdate() override {
        if (_time.time < _end) return _child ? _child->Tick() : Status::Running;
        // The time is looked at before the child, so a child still running is stopped here, and
        // with zero seconds it is never ticked.
        OnAbort();
        return Status::Success;
    }

    void OnFixedUpdate() override {
        if (_child) _child->FixedTick();
    }

    void OnAbort() override {
        if (_child) _child->Abort();
    }

    const FrameTime& _time;
    SharedFloat _seconds;
    std::unique_ptr<Task> _child;
    double _end = 0;
};

}  // namespace

TaskKinds CompositeKinds() {
    return {{"Sequence", Make<Composite<Status::Success>>},
            {"Selector", Make<Composite<Status::Failure>>},
            {"Not", Make<Not>},
            {"Wait", Make<WaitTask>}};
}

}  // namespace korvalen::behaviour
