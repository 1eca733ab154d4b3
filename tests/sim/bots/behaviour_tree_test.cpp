/*
 * Loads small behaviour trees from JSON text and checks what loading refuses and how a whole tree
 * is updated over ticks. Load wraps the given tree and branch into a database, where branches are
 * named by their Guid and put in wherever a tree uses them. The tree itself is a constant asset;
 * what it remembers between ticks lies in the car's BehaviourTreeComponent.
 */
#include "sim/bots/behaviour_tree.h"

#include <gmock/gmock.h>

#include "lockstep/assets/asset_types.h"
#include "sim/bots/bot_rig.h"
#include "support/error_message.h"
#include "support/log_capture.h"

namespace korvalen::sim {
namespace {

using testing::HasSubstr;

constexpr std::string_view kPause = R"({"Node": "BTWait", "WaitTimeInSec": 1})";

// A database with the tree "Tree" and two branches, "Pause" and "Branch".
lockstep::AssetDatabase Load(std::string_view tree, std::string_view branch = kPause, std::string_view fields = "") {
    lockstep::AssetTypes types;
    RegisterBehaviourTreeTypes(types);
    // The fields are pasted in front of "Tree" as they are, so text that is not empty has to end
    // with a comma. Doubled braces are how fmt writes a single one.
    const std::string text = fmt::format(R"([{{"Type": "BehaviourTree", "Guid": "Tree", {} "Tree": {}}},
                                             {{"Type": "BTBranch", "Guid": "Pause", "Tree": {}}},
                                             {{"Type": "BTBranch", "Guid": "Branch", "Tree": {}}}])",
                                         fields, tree, kPause, branch);
    return {{DataNode::Parse(text, "bots.json")}, types};
}

std::string Pauses(std::string_view composite, int count) {
    // The first child is written without a comma, so a count below 1 still gives one child.
    std::string children = "\"Pause\"";
    for (int more = 1; more < count; ++more) children += ", \"Pause\"";
    return fmt::format(R"({{"Node": "{}", "Children": [{}]}})", composite, children);
}

TEST(BehaviourTreeTest, EveryUseOfABranchGetsItsOwnRecordsUpToTheLimit) {
    const LogCapture log;
    // With 32 pauses the parallel just fits. A sequence over the same 32 is refused, as it needs
    // room of its own besides theirs. If the uses of "Pause" shared one record, neither would come
    // near the limit.
    Load(Pauses("BTParallel", 32));
    EXPECT_THAT(log.Text(), HasSubstr("BehaviourTree Tree requires 256 bytes of node data"));
    EXPECT_THAT(ErrorMessage<DataError>([] { Load(Pauses("BTSequence", 32)); }),
                HasSubstr("BehaviourTreeComponent.NodeData array out of bounds"));
}

TEST(BehaviourTreeTest, BadBranchesAreRefusedAtLoadEvenIfUnused) {
    const LogCapture log;
    // The text of a branch, and a part of the message that must name its fault. "Tree" is refused
    // as a child just like "Nowhere", as it is a tree and not a branch.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Node": "BTSelector", "Children": ["Pause", "Nowhere"]})", "Tree.Children[1]"},
        {R"({"Node": "BTSelector", "Children": ["Tree"]})", "Tree.Children[0]"},
        {R"({"Node": "BTSelector", "Children": ["Branch"]})", "\"Branch\" contains itself"},
        {R"({"Node": "BTFly"})", "\"BTFly\" is not a known value"},
        {R"({"Node": "BTGoto", "Target": "Moon"})", "\"Moon\" is not a key of the blackboard"},
        {R"({"Node": "BTGoto"})", "Target"},
        {Pauses("BTRandomSelector", 5), "BTRandomSelector has too many children (max = 4)"},
    };
    for (const auto& bad : cases) {
        // The bad text goes into "Branch" while the tree is only a pause, so the error cannot come
        // from using it.
        EXPECT_THAT(ErrorMessage<DataError>([&] { Load(kPause, bad.first); }),
                    testing::AllOf(HasSubstr("bots.json"), HasSubstr(bad.second)));
    }
}

TEST(BehaviourTreeTest, ASkippedTickResetsATreeThatAsksForIt) {
    struct Case {
        std::string_view fields;
        int secondTick;
        bool dashes;
        int lastUpdatedFrame;
    };
    // The wait is too long for the first tick, 100, and over on the second. From 100 to 101
    // nothing is skipped, and the dash follows. At 103 a tree that resets starts its wait again
    // and does not dash, while one that doesn't reset goes on and dashes. A deactivated tree isn't
    // run, so its last frame stays 0.
    const Case cases[] = {
        {R"("ResetOnSkippedFrames": true,)", 101, true, 101},
        {R"("ResetOnSkippedFrames": true,)", 103, false, 103},
        {"", 103, true, 103},
        {R"("IsDeactivated": true,)", 101, false, 0},
    };
    constexpr std::string_view kDashOnSecondTick =
        R"({"Node": "BTSequence", "Children": [{"Node": "BTWait", "WaitTimeInSec": 0.025}, {"Node": "BTDash"}]})";
    for (const Case& test : cases) {
        const LogCapture log;
        // A new rig for each case, so that no wait, dash or frame number is carried over.
        BotRig rig;
        const lockstep::AssetDatabase database = Load(kDashOnSecondTick, kPause, test.fields);
        for (const int tick : {100, test.secondTick}) {
            rig.frame.SetTick(tick, true);
            database.Find<BehaviourTree>("Tree")->Update(rig.frame, rig.car);
        }
        EXPECT_EQ(rig.input.Dash, test.dashes) << test.fields << test.secondTick;
        EXPECT_EQ(rig.car.BehaviourTreeComponent.LastUpdatedFrame, test.lastUpdatedFrame);
    }
}

}  // namespace
}  // namespace korvalen::sim
