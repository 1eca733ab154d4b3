#include <algorithm>

#include "arcade/arcade_fixture.h"
#include "arcade/ground.h"

namespace korvalen::arcade {

namespace {

bool IsInside(const Vec3& place, const StadiumShape& shape) {
    const float end = shape.halfLength + (std::abs(place.x) < shape.goalHalfWidth ? shape.goalDepth : 0);
    return std::abs(place.x) < shape.halfWidth && std::abs(place.z) < end && place.y > -0.1F &&
           place.y < shape.wallHeight;
}

struct MatchRecord {
    int homeGoals = 0, awayGoals = 0, ownGoals = 0, escapes = 0;
    float longestStall = 0;  // seconds of play in which the ball stayed within a spot (StallSpot)
};

// Across, the ball's own width, but no more than an ordinary ball's: a bowling ball twice as wide, that a scrum of
// eight cars pushes about slowly, is not stuck.
float StallSpot(const Ball& ball) {
    constexpr float kOrdinaryBall = 7.5F;
    return std::min(2 * ball.Radius(), kOrdinaryBall);
}

MatchRecord PlayBotMatch(int seed) {
    ArcadeScene match;
    for (int draw = 0; draw < seed; ++draw) match.random.AnyInt();
    GameManager& game = match.Game();
    const Arena& arena = game.CurrentArena();
    const int teamSize = 1 + seed % 5;

    // A bot takes the place of the player, whose car is left out of the physics.
    game.ball->SetBallWithID(seed % static_cast<int>(kBallOrder.size()));
    match.Player().Body().SetEnabled(false);
    game.SpawnAI(arena.spawnPosition, true);
    match.KickOff(teamSize, teamSize);

    MatchRecord record;
    Vec3 spot(0);
    float stall = 0;
    while (game.IsMatchRunning()) {
        match.RunFrame();
        const Vec3 ball = game.ball->Body().Position();
        if (game.gameState != GameState::inGame || glm::distance(Flat(ball), spot) > StallSpot(*game.ball)) {
            spot = Flat(ball);
            stall = 0;
        }
        record.longestStall = std::max(record.longestStall, stall += TestScene::kFrameSeconds);
        record.escapes += !IsInside(ball, arena.shape);
        for (const Handle<RocketCar>& car : match.Players().players) {
            record.escapes += !IsInside(car->Body().Position(), arena.shape);
        }
    }
    record.homeGoals = match.Score().homeGoals;
    record.awayGoals = match.Score().awayGoals;
    for (const Handle<RocketCar>& car : match.Players().players) record.ownGoals += car->ownGoalCount;
    return record;
}

// Ten matches from the given seed on.
class BotMatches : public testing::TestWithParam<int> {};

TEST_P(BotMatches, BothSidesScoreNothingEscapesAndNoBallStaysStuck) {
    MatchRecord total;
    for (int seed = GetParam(); seed < GetParam() + 10; ++seed) {
        const MatchRecord record = PlayBotMatch(seed);
        EXPECT_EQ(record.escapes, 0) << "seed " << seed;
        EXPECT_LT(record.longestStall, 12) << "seed " << seed;
        total.homeGoals += record.homeGoals;
        total.awayGoals += record.awayGoals;
        total.ownGoals += record.ownGoals;
    }
    EXPECT_GT(total.homeGoals, 3);
    EXPECT_GT(total.awayGoals, 3);
    EXPECT_LT(total.ownGoals, (total.homeGoals + total.awayGoals) * 2 / 3);
}

INSTANTIATE_TEST_SUITE_P(AllBallsAndTeamSizes, BotMatches, testing::Values(0, 10, 20));

}  // namespace

}  // namespace korvalen::arcade
