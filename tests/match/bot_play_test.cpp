/*
 * Plays series of whole matches between named bots at several team sizes and holds the totals of
 * wins, goals and own goals to bounds. Play() runs the matches and checks each for finishing,
 * escapes and long stalls, so that the tests need to judge only the sums it returns.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "base/asset_store.h"
#include "match/match.h"
#include "support/log_capture.h"

namespace korvalen::match {
namespace {

// Guards the tuning of the bots, the cars and the arena. The bounds leave room for the luck of so few matches.
class BotPlayTest : public testing::TestWithParam<int> {
protected:
    struct Series {
        std::array<int, 2> wins{};
        int goals = 0;
        int ownGoals = 0;
    };

    Series Play(int matches, const std::string& home, const std::string& away) const {
        Series series;
        // The seeds run from 1 upwards, so the seed in a failure message is enough to play that
        // match again.
        for (int seed = 1; seed <= matches; ++seed) {
            Match match(_maker, {.teamSize = GetParam(), .seed = seed, .teams = {home, away}});
            match.Play();
            const MatchResult& result = match.Result();
            EXPECT_TRUE(result.isFinished) << "seed " << seed;
            EXPECT_EQ(result.escapes, 0) << "seed " << seed;
            EXPECT_LT(result.longestStallTicks, 5 * lockstep::kTickRate) << "seed " << seed;

            // A draw is a win for neither side, so the wins may add up to less than the matches
            // played.
            if (result.goals[0] != result.goals[1]) ++series.wins[result.goals[0] > result.goals[1] ? 0 : 1];
            series.goals += result.goals[0] + result.goals[1];
            series.ownGoals += result.ownGoals;
        }
        return series;
    }

private:
    LogCapture _quiet;
    MatchMaker _maker{AssetStore::Shipped()};
};

TEST_P(BotPlayTest, EqualBotsPlayALivelyAndEvenGame) {
    constexpr int kMatches = 24;
    const Series series = Play(kMatches, "BotAmateur", "BotAmateur");
    EXPECT_GE(series.goals, 3 * kMatches);
    EXPECT_LE(series.goals, 8 * kMatches);
    EXPECT_LE(series.ownGoals, series.goals / 4);
    // With 12 wins on one side the other needs at least 4. A side without a win passes only if
    // every match was drawn.
    EXPECT_LE(std::ranges::max(series.wins), 3 * std::ranges::min(series.wins));
}

TEST_P(BotPlayTest, TheBetterSideWins) {
    EXPECT_GE(Play(10, "BotBeginner", "BotPro").wins[1], 7);
    EXPECT_EQ(Play(3, "BotPro", kIdle).wins[0], 3);
}

INSTANTIATE_TEST_SUITE_P(TeamSizes, BotPlayTest, testing::Values(1, 2, 3));

}  // namespace
}  // namespace korvalen::match
