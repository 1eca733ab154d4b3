#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "e2e/driven_game.h"
#include "support/temporary_folder.h"

namespace korvalen {

namespace {

struct Spot {
    float x, z;
};

Spot SpotOf(const DataNode& vector) {
    return {vector.Elements()[0].AsFloat(), vector.Elements()[2].AsFloat()};
}

// The player alone on the field, with one pick-up to find and a dash on a double tap, in a match that Play starts.
class ArcadePlay : public testing::Test {
protected:
    static constexpr Spot kPickUp{-20, -40};

    DataNode Match() { return game.Ask("arcade"); }
    bool CarHas(std::string_view key) { return Match()["cars"].Elements()[0][key].AsBool(); }
    bool IsIn(std::string_view state) { return Match()["state"].AsString() == state; }

    // Keeps the finger, which went down in the middle of the window, leaning toward the target.
    [[nodiscard]] bool DriveUntil(const std::function<Spot()>& target, const std::function<bool()>& done) {
        // A drag counts for more along the window's longer side.
        constexpr float kUpward = 540.0F * 540 / (960 * 960);
        for (int step = 0; step < 200 && !done(); ++step) {
            const Spot car = SpotOf(Match()["cars"].Elements()[0]["position"]), to = target();
            const float lean = 0.4F / std::hypot(to.x - car.x, to.z - car.z);
            game.Do(fmt::format("move {} {}", 0.5F + (to.x - car.x) * lean, 0.5F - (to.z - car.z) * lean * kUpward));
            game.Do("sleep 0.1");
        }
        return done();
    }

    std::vector<std::string> Options() const {
        const Path overlay = folder / "overlay";
        WriteFileAtomically(overlay / "arcade/match.json", R"({"homePlayersCount": 1, "awayPlayersCount": 0})");
        WriteFileAtomically(overlay / "arcade/tunables.json", R"({"dashUsage": false, "useMatchModes": false})");
        WriteFileAtomically(overlay / "arcade/remote.json", R"({"matchTime": 30, "tutorialOn": false})");
        WriteFileAtomically(overlay / "arcade/arena.json",
                            fmt::format(R"({{"powerUps": {{"powerUpSpawnCycleCoolDown": 3, "stickyBallDuration": 20,
                                            "powerUpSpawnPositions": [[{}, 0, {}]]}}}})",
                                        kPickUp.x, kPickUp.z));
        return {"--arcade", "--stepped", "--seed", "1", "--overlay", overlay};
    }

    void SetUp() override { game.Tap("playButton"); }

    TemporaryFolder folder;
    DrivenGame game{folder / "player", Options()};
};

TEST_F(ArcadePlay, ADoubleTapDashesWhereAReleaseDoesNot) {
    game.WaitText("0:29");
    for (const char* command : {"press 0.5 0.5", "sleep 0.1", "move 0.3 0.5", "sleep 0.6", "release", "sleep 0.1"}) {
        game.Do(command);
    }
    EXPECT_TRUE(CarHas("rage"));
    EXPECT_FALSE(CarHas("flipping"));

    for (int tap = 0; tap < 2; ++tap) {
        for (const char* command : {"press 0.5 0.5", "sleep 0.05", "release", "sleep 0.05"}) game.Do(command);
    }
    EXPECT_TRUE(CarHas("flipping"));
    EXPECT_FALSE(CarHas("rage"));
    game.Quit();
}

TEST_F(ArcadePlay, APickUpCarriesTheBallIntoTheGoalAndFullTimeBringsTheWin) {
    game.WaitText("0:30");

    // The controls come back after the window has been away.
    for (const char* command : {"pause", "resume", "sleep 0.6", "press 0.5 0.5", "sleep 0.1"}) game.Do(command);
    ASSERT_TRUE(DriveUntil([] { return kPickUp; }, [&] { return CarHas("power_up"); }));
    EXPECT_TRUE(CarHas("rage"));
    ASSERT_TRUE(DriveUntil([&] { return SpotOf(Match()["ball"]); }, [&] { return CarHas("has_ball"); }));
    ASSERT_TRUE(DriveUntil([] { return Spot{0, 75}; }, [&] { return IsIn("goal"); }));
    game.Do("release");
    EXPECT_FALSE(CarHas("has_ball"));

    // The banner spells its word letter by letter, and names who scored.
    EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"G", "O", "A", "L", "!", "Player"}));

    game.Do("sleep 6.2");
    EXPECT_TRUE(IsIn("game"));
    game.WaitText("You win!");
    const std::vector<std::string> board = game.Texts();
    EXPECT_EQ(board.at(std::ranges::find(board, "Player") - board.begin() + 1), "1");
    game.Quit();
}

}  // namespace

}  // namespace korvalen
