/*
 * Checks in which order composites run, resume and abort their children, and what they return.
 * Each test builds a tree of lettered leaves with Make, sets what they answer through results, and
 * compares the trace of one Tick with the expected letters. Nodes are constant and keep their
 * place in the car's node data, so successive Ticks of one tree continue where the last one
 * stopped.
 */
#include "sim/bots/nodes/composites.h"

#include <map>
#include <random>
#include <set>

#include <gmock/gmock.h>

#include "sim/bots/bot_rig.h"

namespace korvalen::sim {
namespace {

using enum BTStatus;

// Builds composites over leaves that do as they are told and write down what happens to them: the leaf's letter for a
// run, and its capital for an abort.
class CompositeTest : public testing::Test, protected BotRig {
protected:
    // Holds a reference to the fixture, so a leaf's answer can be changed after the tree is built.
    class Leaf final : public BTNode {
    public:
        Leaf(CompositeTest& test, char name, bool isConditional)
            : _test(test), _name(name), _isConditional(isConditional) {}

        bool IsConditional() const override { return _isConditional; }
        void Abort(const BTParams& /*p*/) const override { _test.trace += static_cast<char>(std::toupper(_name)); }

    private:
        BTStatus OnUpdate(const BTParams& /*p*/) const override {
            _test.trace += _name;
            return _test.results.at(_name);
        }

        CompositeTest& _test;
        char _name;
        bool _isConditional;
    };

    std::unique_ptr<BTNode> Action(char name, BTStatus result, bool isConditional = false) {
        // Answers are kept by letter, so two leaves with the same letter would share one.
        results[name] = result;
        return std::make_unique<Leaf>(*this, name, isConditional);
    }

    // Differs from an action only in what IsConditional says; composites with an AbortType ask
    // such children again while a later one is running.
    std::unique_ptr<BTNode> Condition(char name, BTStatus result) { return Action(name, result, true); }

    static std::unique_ptr<BTNode> Deactivated(std::unique_ptr<BTNode> node) {
        node->IsDeactivated = true;
        return node;
    }

    template <class Composite>
    static std::unique_ptr<BTNode> Make(std::string_view fields, auto... nodes) {
        // The nodes come by value and are moved, as a unique_ptr cannot be copied. The fold keeps
        // them in the order written, and with none the composite is empty.
        BTChildren children;
        (children.push_back(std::move(nodes)), ...);
        auto composite = std::make_unique<Composite>(DataNode::Parse(fields, "test"), std::move(children));
        composite->Bind(0);
        return composite;
    }

    using Outcome = std::pair<std::string, BTStatus>;

    // Clears only the trace. What the tree remembers stays, which is what the tests with several
    // Ticks rely on.
    Outcome Tick(const std::unique_ptr<BTNode>& root) {
        trace.clear();
        const BTStatus status = root->Update(Params());
        return {trace, status};
    }

    std::map<char, BTStatus> results;
    std::string trace;
};

TEST_F(CompositeTest, ASelectorStaysWithItsRunningChildAndThenStartsOver) {
    const auto root = Make<BTSelector>("{}", Condition('a', Failure), Deactivated(Action('b', Success)),
                                       Action('c', Running), Action('d', Failure));
    EXPECT_EQ(Tick(root), Outcome("ac", Running));
    // Goes straight on with c; a is not asked again without an AbortType.
    EXPECT_EQ(Tick(root), Outcome("c", Running));
    results['c'] = Failure;
    EXPECT_EQ(Tick(root), Outcome("cd", Failure));
    results['a'] = Success;
    // The failure before ended the run, so this one begins at a.
    EXPECT_EQ(Tick(root), Outcome("a", Success));
}

TEST_F(CompositeTest, ASequenceAbortsItselfWhenItsGuardStopsHolding) {
    const auto root = Make<BTSequence>(R"({"AbortType": "Self"})", Deactivated(Condition('a', Failure)),
                                       Condition('b', Success), Action('c', Success), Action('d', Running));
    EXPECT_EQ(Tick(root), Outcome("bcd", Running));
    // The guard b is asked again, the finished c is not run again, and d goes on. The deactivated
    // a does not count as a guard, or its Failure would have ended this.
    EXPECT_EQ(Tick(root), Outcome("bd", Running));
    results['b'] = Failure;
    // The abort reaches each child, even a, which never ran, and c, which was done.
    EXPECT_EQ(Tick(root), Outcome("bABCD", Failure));

    // Without a condition there is nothing that can hold, so the first check, on the second tick,
    // aborts the sequence.
    const auto unguarded = Make<BTSequence>(R"({"AbortType": "Self"})", Action('e', Success), Action('f', Running));
    EXPECT_EQ(Tick(unguarded), Outcome("ef", Running));
    EXPECT_EQ(Tick(unguarded), Outcome("EF", Failure));
}

TEST_F(CompositeTest, OnlyAGuardedEarlierSiblingInterruptsARunningChild) {
    const auto root =
        Make<BTSelector>("{}", Make<BTSequence>(R"({"AbortType": "Self"})", Condition('a', Failure)),
                         Make<BTSequence>(R"({"AbortType": "Both"})", Condition('b', Failure), Action('c', Running)),
                         Action('d', Running));
    EXPECT_EQ(Tick(root), Outcome("abd", Running));
    // Of the two earlier siblings only the one with "Both" is asked again; "Self" does not reach
    // beyond its own children.
    EXPECT_EQ(Tick(root), Outcome("bd", Running));
    results['b'] = Success;
    // The tick of the interruption only aborts d and fails. The branch that caused it starts on
    // the next tick, from the first child.
    EXPECT_EQ(Tick(root), Outcome("bD", Failure));
    EXPECT_EQ(Tick(root), Outcome("abc", Running));
}

TEST_F(CompositeTest, AnInterruptedSequenceSucceeds) {
    const auto root = Make<BTSequence>(
        "{}", Make<BTParallel>(R"({"AbortType": "LowerPriority"})", Condition('a', Success)), Action('b', Running));
    EXPECT_EQ(Tick(root), Outcome("ab", Running));
    // Here the guard interrupts because it still succeeds, and the sequence passes that on as
    // Success, where a selector returns Failure.
    EXPECT_EQ(Tick(root), Outcome("aB", Success));
}

TEST_F(CompositeTest, ARandomSelectorTriesEveryChildInEveryOrderEvenIfItWasNeverReset) {
    const auto root = Make<BTRandomSelector>("{}", Action('a', Failure), Action('b', Failure), Action('c', Failure));
    std::set<std::string> orders;
    for (int run = 0; run < 100; ++run) {
        // Sets the records to zero without an abort, so each run has to draw its order from there.
        car.BehaviourTreeComponent.NodeData = {};
        orders.insert(Tick(root).first);
    }
    // These are the 6 orders of three children; 100 runs leave hardly any chance of missing one.
    EXPECT_THAT(orders, testing::ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
    EXPECT_EQ(Tick(Make<BTRandomSelector>("{}")), Outcome("", Failure));
}

TEST_F(CompositeTest, AnInterruptedRandomSelectorGoesOnAtOnceWithTheChildThatInterrupted) {
    const auto root = Make<BTRandomSelector>(
        "{}", Make<BTSequence>(R"({"AbortType": "LowerPriority"})", Condition('a', Failure), Action('b', Running)),
        Action('c', Running));
    // Not compared, as the drawn order decides whether a is asked before c. From the second tick
    // on the guard a is asked first either way.
    Tick(root);
    EXPECT_EQ(Tick(root), Outcome("ac", Running));
    results['a'] = Success;
    // Unlike the plain selector, it aborts c and runs the interrupting branch within the same
    // tick.
    EXPECT_EQ(Tick(root), Outcome("aCab", Running));
    EXPECT_EQ(Tick(root), Outcome("b", Running));
}

TEST_F(CompositeTest, ARepeaterCountsTicksAndJudgesOnlyTheLast) {
    const auto root =
        Make<BTRepeater>(R"({"Count": 2, "EndOnFailure": true})", Action('a', Failure), Action('b', Running));
    // The first of two ticks, so the failure of a is passed over and the answer is Running.
    EXPECT_EQ(Tick(root), Outcome("ab", Running));
    EXPECT_EQ(Tick(root), Outcome("ab", Failure));
    // The count has started again.
    EXPECT_EQ(Tick(root), Outcome("ab", Running));
    results['a'] = Success;
    // On the last tick only a failure matters: b is still Running, yet the repeater succeeds.
    EXPECT_EQ(Tick(root), Outcome("ab", Success));
    EXPECT_EQ(Tick(Make<BTRepeater>(R"({"RepeatForever": true})", Action('c', Failure))), Outcome("c", Running));
}

TEST_F(CompositeTest, AParallelStopsAtAFailureAndSucceedsOnlyWhenAllDo) {
    const auto root = Make<BTParallel>("{}", Action('a', Running), Action('b', Success));
    EXPECT_EQ(Tick(root), Outcome("ab", Running));
    results['a'] = Success;
    EXPECT_EQ(Tick(root), Outcome("ab", Success));
    results['a'] = Failure;
    // The failure of a ends the tick before b is run.
    EXPECT_EQ(Tick(root), Outcome("a", Failure));
    // With no active child nothing has succeeded, so it keeps running.
    EXPECT_EQ(Tick(Make<BTParallel>("{}", Deactivated(Action('c', Success)))), Outcome("", Running));
}

TEST_F(CompositeTest, AnyBytesInTheNodeDataStillLeadToAChild) {
    constexpr std::string_view kBoth = R"({"AbortType": "Both"})";
    // One composite of each kind that picks a child from its records. The guards have "Both", so
    // they are asked whether their parent starts anew or resumes: "ab" and "cd" show up either
    // way.
    const auto root = Make<BTRepeater>(
        R"({"Count": 3})", Make<BTSequence>(kBoth, Condition('a', Success), Action('b', Running)),
        Make<BTSelector>("{}", Make<BTParallel>(kBoth, Condition('c', Failure)), Action('d', Running)),
        Make<BTRandomSelector>("{}", Action('e', Failure), Action('f', Running), Action('g', Running)));

    // Small numbers near the possible child positions, and two far beyond them. Zero is listed
    // twice and so is drawn twice as often.
    constexpr std::array<uint8_t, 8> kTelling = {0, 0, 1, 2, 3, 4, 0x7F, 0xFF};
    // Has a fixed default seed, so the same bytes come in each run.
    std::minstd_rand random;
    for (int run = 0; run < 2000; ++run) {
        for (uint8_t& byte : car.BehaviourTreeComponent.NodeData) byte = kTelling[random() % kTelling.size()];
        ASSERT_TRUE(Tick(root).first.starts_with("ab")) << trace;
        ASSERT_THAT(trace, testing::HasSubstr("cd"));
    }
}

}  // namespace
}  // namespace korvalen::sim
