#include <cmath>
#include <cstdio>

#include "arcade/arcade_fixture.h"
#include "arcade/ground.h"
#include "arcade/match/match_mode.h"
#include "arcade/settings/tamsel.h"
#include "engine/camera/camera.h"

namespace korvalen::arcade {

namespace {

// A new player's way of playing: the finger stays down and steers straight at the ball, and lifts for a dash once the
// meter is full and the ball is close.
class Newcomer {
public:
    explicit Newcomer(ArcadeScene& match) : _match(match) {}

    void Play() {
        if (ArcadeScene::Game().gameState != GameState::inGame) return Lift();
        RocketCar& car = ArcadeScene::Player();
        const Vec3 way = Flat(ArcadeScene::TheBall().Body().Position() - car.Body().Position());
        if (_held && car.inRageMode && glm::length(way) < kDashDistance) return Lift();

        // The car reads a drag scaled by the screen's size on each axis.
        const Vec2 drag = DragToward(way) / _match.screen.pixels;
        const Vec2 finger = kStart + glm::normalize(drag) * kDragPixels;
        // A press and its drag come in different frames, as a finger's do.
        if (!_held) {
            _match.input.PressPointer(kMousePointer, kStart);
            _held = true;
            return;
        }
        _match.input.MovePointer(kMousePointer, finger);
    }

private:
    static constexpr Vec2 kStart{270, 600};
    static constexpr float kDragPixels = 120;
    static constexpr float kDashDistance = 9;

    void Lift() {
        if (_held) _match.input.ReleasePointer(kMousePointer, kStart);
        _held = false;
    }

    // The drag that the car turns into a drive along `way`, through the camera that it steers by.
    Vec2 DragToward(const Vec3& way) const {
        const Quat rotation = Camera::Current(_match.scene)->Object().Rotation();
        const Vec3 across = Flat(rotation * Vec3(1, 0, 0));
        const Vec3 along = Flat(rotation * Vec3(0, 0, 1));
        const float determinant = across.x * along.z - along.x * across.z;
        if (std::abs(determinant) < 1e-4F || glm::length(way) < 1e-3F) return Vec2(0, 1);
        const Vec2 drag((way.x * along.z - along.x * way.z) / determinant,
                        (across.x * way.z - way.x * across.z) / determinant);
        return glm::normalize(drag);
    }

    ArcadeScene& _match;
    bool _held = false;
};

// The rates are the authored data's, the same in every build, and under the sanitizers each test's hundreds of matches
// take some ten minutes.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kIsSanitized = true;
#else
constexpr bool kIsSanitized = false;
#endif

struct Tally {
    int matches = 0, wins = 0, draws = 0, goals = 0, against = 0, ownGoals = 0;

    double Rate() const { return static_cast<double>(wins) / matches; }
    // One standard error of the rate.
    double Spread() const { return std::sqrt(Rate() * (1 - Rate()) / matches); }
};

void PlayAsNewcomer(int seed, const MatchMode& mode, Tally& tally) {
    ArcadeScene match;
    for (int draw = 0; draw < seed; ++draw) match.random.AnyInt();
    Newcomer player(match);
    ArcadeScene::Game().gameTime = static_cast<int>(mode.time);
    match.KickOff(static_cast<int>(mode.home), static_cast<int>(mode.away));
    while (ArcadeScene::Game().IsMatchRunning()) {
        player.Play();
        match.Deliver();
    }
    const int home = ArcadeScene::Score().homeGoals, away = ArcadeScene::Score().awayGoals;
    ++tally.matches;
    tally.wins += home > away;
    tally.draws += home == away;
    tally.goals += home;
    tally.against += away;
    tally.ownGoals += ArcadeScene::Player().ownGoalCount;
}

// The shipped match mode with this id, over so many matches; the figures go to the log, for the performance page.
Tally Measure(int modeId, int matches) {
    const MatchModeList modes = AssetStore::Shipped().ReadData("arcade/match_modes.json").As<MatchModeList>();
    const MatchMode* mode = modes.GetModeWithID(modeId);
    EXPECT_NE(mode, nullptr);
    Tally tally;
    if (!mode) return tally;
    for (int seed = 0; seed < matches; ++seed) PlayAsNewcomer(seed, *mode, tally);
    std::printf("%s (%s): the newcomer won %d of %d (%.0f%% +- %.0f), drew %d; goals %d-%d, %d of them own goals\n",
                mode->definition.c_str(), mode->shortDefinition.c_str(), tally.wins, tally.matches, 100 * tally.Rate(),
                100 * tally.Spread(), tally.draws, tally.goals, tally.against, tally.ownGoals);
    return tally;
}

// The match modes of a new player's first season, as the remote settings list them.
std::vector<int> FirstSeason() {
    const std::string seasons = AssetStore::Shipped().ReadData("arcade/remote.json")["levelRaw"].AsString();
    return Tamsel::ParseIntegers(seasons.substr(0, seasons.find('/')));
}

// A new player should win each match of their first season more often than not, and not always.
struct FirstSeasonMatch : testing::TestWithParam<int> {};

TEST_P(FirstSeasonMatch, IsWonByANewcomerMoreOftenThanNotButNotAlways) {
    if (kIsSanitized) GTEST_SKIP() << "measured in the release build";
    const std::vector<int> season = FirstSeason();
    ASSERT_EQ(season.size(), 3U);
    const Tally tally = Measure(season.at(GetParam()), 200);
    EXPECT_GE(tally.Rate(), 0.55);
    EXPECT_LE(tally.Rate(), 0.70);
}

INSTANTIATE_TEST_SUITE_P(Newcomer, FirstSeasonMatch, testing::Range(0, 3));

// Two against three, the hardest match of a season, still beats them.
TEST(Newcomer, LosesMostOfTheHardestMatches) {
    if (kIsSanitized) GTEST_SKIP() << "measured in the release build";
    EXPECT_LT(Measure(3, 200).Rate(), 0.5);
}

}  // namespace

}  // namespace korvalen::arcade
