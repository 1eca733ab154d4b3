/*
 * Draws random bots at chosen point totals of the player and checks which cars and which skill
 * settings can come up.
 */
#include "client/match/ai_random_settings.h"

#include <set>

#include <gmock/gmock.h>

#include "profile/profile_scene.h"

namespace korvalen {
namespace {

using testing::ElementsAre;

struct BotPlayersTest : testing::Test, ProfileScene {};

TEST_F(BotPlayersTest, BotsKeepPaceWithThePlayerButNeverHaveTheLastUpgrade) {
    const AIRandomSettings bots(assets, simulationAssets, catalogue, random);
    const auto carsAt = [&](int points) {
        profile.SetTotalPoint(points);
        std::set<std::string> seen;
        // The set drops repeats and sorts, so the result does not depend on the order of the
        // draws; 500 draws leave ample room to meet all 32 cars.
        for (int draw = 0; draw < 500; ++draw) seen.insert(bots.CreateRandom().CarSettings.Guid);
        return seen;
    };
    EXPECT_THAT(carsAt(9), ElementsAre("Car00L0", "Car01L0", "Car02L0"));
    EXPECT_EQ(bots.CreateRandom().AISettings.Guid, "BotBeginner");
    // At ten points the choice grows from three cars to eight, each at levels L0 to L3.
    EXPECT_THAT(carsAt(10),
                testing::AllOf(testing::SizeIs(8 * 4), testing::Each(testing::Not(testing::EndsWith("L4")))));
    profile.SetTotalPoint(500);
    EXPECT_EQ(bots.CreateRandom().AISettings.Guid, "BotPro");
}

}  // namespace
}  // namespace korvalen
