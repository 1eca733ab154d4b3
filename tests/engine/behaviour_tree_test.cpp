/*
 * Tests how a behaviour tree switches branches when a condition changes, and which trees it
 * refuses to load. Two small tasks make this visible: one holds while a variable is set, the other
 * writes its name into the fixture while it runs, so the last name written tells which branch is
 * active.
 */
#include "engine/behaviour/behaviour_tree.h"

#include <gtest/gtest.h>

#include "engine/test_scene.h"

namespace korvalen::behaviour {

namespace {

class IsSet final : public Condition {
public:
    // The node's "flag" entry names the variable to watch, such as "alarm"; any value but 0 holds.
    explicit IsSet(const TaskSource& source) : _flag(source, "flag") {}

private:
    bool Holds() override { return _flag.Get() != 0; }

    SharedFloat _flag;
};

// Runs for ever, and signs each physics step with its name.
class Sign final : public Task {
public:
    Sign(const TaskSource& source, std::string& last) : _name(source.node["name"].AsString()), _last(last) {}

private:
    Status OnUpdate() override { return Status::Running; }
    void OnFixedUpdate() override { _last = _name; }

    std::string _name;
    std::string& _last;
};

// TestScene is the first base, so the scene exists when the tree is added to it.
struct BehaviourTreeTest : TestScene, testing::Test {
    BehaviourTree& tree = scene.Root().AddChild("bot").Add<BehaviourTree>();
    std::string last;

    void Load(std::string_view text) {
        tree.Load(DataNode::Parse(text, "tree.json"),
                  {{"IsSet", Make<IsSet>},
                   {"Sign", [this](const TaskSource& source) { return std::make_unique<Sign>(source, last); }}});
    }

    std::string RunningAfter(float seconds) {
        RunFor(seconds);
        return last;
    }
};

TEST_F(BehaviourTreeTest, AConditionAbortsALaterBranchAndThenItsOwn) {
    Load(R"({"task": "Selector", "children": [
        {"task": "Sequence", "abortsSelf": true, "abortsLowerPriority": true, "children": [
            {"task": "IsSet", "flag": "alarm"}, {"task": "Sign", "name": "flee"}]},
        {"task": "Sequence", "children": [
            {"task": "Wait", "seconds": 1, "child": {"task": "Sign", "name": "walk"}}, {"task": "Sign", "name": "rest"}]}]})");
    EXPECT_EQ(RunningAfter(0.5F), "walk");
    // 1.5 seconds in all, past the 1 second Wait, so the sequence has moved on.
    EXPECT_EQ(RunningAfter(1), "rest");

    GlobalVariables(scene)["alarm"] = 1.0F;
    EXPECT_EQ(RunningAfter(0.1F), "flee");

    tree.SetVariable("alarm", 0.0F);
    // Lowering the flag ends the fleeing branch through abortsSelf. The later branch starts over,
    // hence "walk" and not "rest".
    EXPECT_EQ(RunningAfter(0.1F), "walk");
}

TEST_F(BehaviourTreeTest, AFaultyTreeIsRefused) {
    // An unknown task, a sequence without children, and a Not around a Wait.
    for (const char* text : {R"({"task": "Fly"})", R"({"task": "Sequence", "children": []})",
                             R"({"task": "Not", "child": {"task": "Wait", "seconds": 1}})"}) {
        EXPECT_THROW(Load(text), DataError) << text;
    }
}

}  // namespace

}  // namespace korvalen::behaviour
