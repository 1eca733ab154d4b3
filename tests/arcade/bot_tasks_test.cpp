/*
 * Ticks single nodes of a bot's behaviour tree once and compares the status with the expected one.
 * The cases share one scene, so each spawns its own bot and mark, and the newest bot's tree is the
 * one that is ticked.
 */
#include "arcade/bots/bot_tasks.h"

#include "arcade/arcade_fixture.h"
#include "engine/behaviour/behaviour_tree.h"

namespace korvalen::arcade {

namespace {

using behaviour::Status;

// A lone bot that starts on the centre spot, facing +z.
struct BotTask : ArcadeScene, testing::Test {
    Status TickWithMarkAt(const Vec3& place, const std::string& node) {
        Game().SpawnAI(Vec3(0), true);
        auto& tree = *Players().players.back()->Object().Get<behaviour::BehaviourTree>();
        SceneObject& mark = scene.Root().AddChild("mark");
        mark.SetPosition(place);
        tree.SetVariable("mark", Handle(mark));
        // A node is the inside of an object whose first value is the task's name: "WanderAround"
        // becomes {"rotationSpeed": 1, "speed": 1, "task": "WanderAround"}.
        return tree.Build(DataNode::Parse(R"({"rotationSpeed": 1, "speed": 1, "task": )" + node + "}", "task"))->Tick();
    }
};

TEST_F(BotTask, GivesTheResultThatItsTargetCallsFor) {
    // Success comes only well within the distance: with 10, the bot still runs at 8 and is done at
    // 6.5.
    const std::string toKale = R"("MoveToKale", "kaleTransform": "mark", "ballTransform": "none", "distance": )";
    const std::string behind = R"("IsTargetBehind", "targetTransform": "mark", "facingDot": 0)";
    // Height is ignored by MoveToBall, which succeeds below a mark 30 up, but counts for
    // IsNearAway, which fails there.
    const struct {
        Vec3 mark;
        std::string node;
        Status expected;
    } cases[] = {
        {{0, 0, 8}, toKale + "10", Status::Running},
        {{0, 0, 6.5F}, toKale + "10", Status::Success},
        {{0, 0, 6}, toKale + "5", Status::Running},
        {{0, 30, 0.5F}, R"("MoveToBall", "ballTransform": "mark")", Status::Success},
        {{}, R"("MoveToBall", "ballTransform": "none")", Status::Failure},
        {{0, 30, 0}, R"("IsNearAway", "awayKale": "mark", "distance": 10)", Status::Failure},
        {{3, 0, -1}, behind, Status::Success},
        {{3, 0, 0}, behind, Status::Failure},
        {{}, R"("WanderAround")", Status::Running},
        {{}, R"("HitTheCar")", Status::Failure},
        {{}, R"("SelectRandomOpponent")", Status::Failure},
        {{}, R"("Weight", "seed": 1)", Status::Failure},
    };
    for (const auto& [mark, node, expected] : cases) EXPECT_EQ(TickWithMarkAt(mark, node), expected) << node;
}

}  // namespace

}  // namespace korvalen::arcade
