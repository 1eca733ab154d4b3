/*
 * Plays whole matches through their states, from waiting for players over kick-off, goals and
 * replays to the end, a rematch and people taking over from bots. Tests advance to a state, then
 * hold buttons, send player data or put the ball in a goal, and read the outcome from the rules,
 * the cars and the raised events. Held buttons last over many ticks, so a test that wants a short
 * press has to release it. Send runs a tick itself, which is why its effect can be checked right
 * after it.
 */
#include <gmock/gmock.h>

#include "sim/scripted_match.h"
#include "sim/settings/game_settings.h"

namespace korvalen::sim {
namespace {

using enum EGameplayState;

void Finish(ScriptedMatch& match) {
    match.TickUntil(Game);
    match.Hold(0, {.FinishGame = true});
    match.Tick();
    // The button is released so that it cannot end the rematch some tests go on to play.
    match.Hold(0, {});
    ASSERT_EQ(match.Rules().State(), Finished);
}

RuntimeConfig BotConfig(const char* mode) {
    RuntimeConfig config = ScriptedMatch::Config(mode);
    for (RuntimePlayer& player : config.AIConfigs) player.IsAI = true;
    return config;
}

TEST(Gameplay, RunsFromKickOffThroughAGoalToTheEnd) {
    ScriptedMatch match;
    match.TickUntil(Game);
    match.PutBallInGoalOf(0);
    // The clock stands still from the goal to the next kick-off, so the value read here must still
    // hold then.
    const Fixed clock = match.Rules().GameplayData.RemainingTime;
    match.TickUntil(Game);
    EXPECT_EQ(match.Rules().GameplayData.RemainingTime, clock);
    match.Rules().GameplayData.RemainingTime = 0.1_fx;
    match.TickUntil(Finished);

    std::vector<size_t> ids;
    for (const AnyEvent& event : match.events) {
        if (event.index() <= 5 || event.index() == 9) ids.push_back(event.index());
    }
    // 9 appears once, for the single goal. 1 and 4 come twice, as the goal leads to a second
    // kick-off, and 5 closes the match.
    EXPECT_THAT(ids, testing::ElementsAre(0, 2, 1, 4, 3, 9, 1, 4, 5));
}

TEST(Gameplay, WaitsForPresentPlayersButNotForEmptySeats) {
    ScriptedMatch match;
    // Seat 1 counts as empty and is not waited for. Seat 0 is there but has sent no player data,
    // and it alone holds up the match.
    match.inputs.seats[1].flags = lockstep::InputFlags::PlayerNotPresent;
    match.Tick(30);
    EXPECT_EQ(match.Rules().State(), WaitingForPlayers);
    match.Send(0, ScriptedMatch::MessageOf({}));
    EXPECT_EQ(match.Rules().State(), Preparation);
}

TEST(Gameplay, HonoursTeamWishesWhileThereIsRoom) {
    RuntimeConfig config = ScriptedMatch::Config("GameplayTeams2vs2");
    // There is no team 55, so seat 0 lands in team 100. Seats 1 and 2 fill team 101, which leaves
    // no room for the wish of seat 3.
    const int wishes[] = {55, 101, 101, 101};
    for (int seat = 0; seat < 4; ++seat) config.AIConfigs[seat].TeamId = wishes[seat];
    ScriptedMatch match(config);
    match.TickUntil(Warmup);
    const int teams[] = {100, 101, 101, 100};
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(match.CarOf(seat).Fields.TeamID, teams[seat]);
}

TEST(Gameplay, CreditsAGoalByWhoTouchedTheBallLast) {
    struct Case {
        std::vector<int> touches;  // seats 0 and 1 defend the goal
        PlayerRef credited;
        bool isOwnGoal;
    };
    // The ball remembers its last two touchers. After {2, 0} the attacker still gets the goal
    // despite the defender's deflection, but after {2, 1, 0} the attacker is forgotten and seat 0
    // has scored an own goal.
    const Case cases[] = {
        {{}, {}, false}, {{0, 2}, 2, false}, {{2, 0}, 2, false}, {{0}, 0, true}, {{2, 1, 0}, 0, true}};
    for (const Case& goal : cases) {
        ScriptedMatch match("GameplayTeams2vs2");
        match.TickUntil(Game);
        // The touch is recorded directly, with no contact that would kick the ball away.
        for (const int seat : goal.touches) match.frame.GetBall()->ProcessCollision(match.frame, match.CarOf(seat).Ref);
        match.PutBallInGoalOf(0);
        match.Tick();

        ASSERT_EQ(match.Raised<EventScored>().size(), 1U);
        EXPECT_EQ(match.Raised<EventScored>()[0].Team, 100);
        EXPECT_EQ(match.Raised<EventScored>()[0].Player, goal.credited);
        EXPECT_EQ(match.Rules().Teams(0).Statistics.Goals, 1);
        for (int seat = 0; seat < 4; ++seat) {
            const PlayerStatistics& statistics = match.Rules().FindPlayer(seat)->Statistics;
            // Seats that are not credited must stay at zero in both counts, and with no toucher
            // that goes for all four.
            EXPECT_EQ(statistics.Goals, goal.credited == seat && !goal.isOwnGoal ? 1 : 0);
            EXPECT_EQ(statistics.OwnGoals, goal.credited == seat && goal.isOwnGoal ? 1 : 0);
        }
    }
}

TEST(Gameplay, CutsAReplayShortOnlyWhenEverySeatAsks) {
    ScriptedMatch match;
    const GameSettings& settings = match.frame.Settings().Game;
    match.TickUntil(Game);
    // A long round leaves enough to replay that the delay can reach the limit checked below.
    match.Rules().Fields.RoundTime = 60;
    match.PutBallInGoalOf(1);
    match.Hold(0, {.SkipReplay = true});
    // MinScore is in seconds, hence the factor. With one seat asking, the delay has merely run on
    // past it and has not jumped ahead.
    match.Tick(settings.Time.MinScore * lockstep::kTickRate + 5);
    EXPECT_LT(match.Rules().Fields.Delay, settings.Time.MinScore + 1);

    match.Hold(1, {.SkipReplay = true});
    match.Tick();
    // The jump stops two fades short of the longest replay, so the replay is still active and has
    // time to fade out.
    EXPECT_EQ(match.Rules().Fields.Delay, settings.Time.MaxReplay - 2 * settings.Replay.Fade);
    EXPECT_TRUE(match.Rules().IsReplayActive(match.frame));
}

TEST(Gameplay, DrivesPeopleHomeAfterAGoalWhateverTheyPress) {
    ScriptedMatch match;
    match.TickUntil(Game);
    // These buttons stay down until the end, so both the way home and the nitro going off happen
    // against the player's input.
    match.Hold(0, {.Movement = {1, 0}, .Nitro = true});
    match.Tick(30);
    match.PutBallInGoalOf(1);
    match.Tick(match.frame.Settings().Game.Time.MinScore * lockstep::kTickRate);

    const Vector3 home = match.frame.GetGhost(0)->Fields.SpawnpointPosition;
    EXPECT_LT(Distance(match.CarOf(0).Transform.Position, home), 1);
    EXPECT_FALSE(match.CarOf(0).Fields.IsNitroActive);
}

TEST(Gameplay, LetsTheCarsRollToAStopAtTheEnd) {
    ScriptedMatch match(BotConfig("GameplayTeams1vs1"));
    Finish(match);
    // The car has to be moving when the match ends, or standing still a second later would prove
    // nothing.
    ASSERT_GT(match.CarOf(0).Body.Velocity.Magnitude(), 1);
    match.Tick(lockstep::kTickRate);
    EXPECT_EQ(match.CarOf(0).Body.Velocity.Flattened(), Vector3());
}

TEST(Gameplay, InTheFreeModeCountsEitherGoalAndEndsOnRequest) {
    ScriptedMatch match("GameplayFree");
    match.TickUntil(Game);
    // In a team mode, a lone touch by the defender would make this an own goal. Here it counts for
    // the player, and no team score changes.
    match.frame.GetBall()->ProcessCollision(match.frame, match.CarOf(0).Ref);
    match.PutBallInGoalOf(0);
    EXPECT_EQ(match.Rules().FindPlayer(0)->Statistics.Goals, 1);
    EXPECT_EQ(match.Rules().Teams(0).Statistics.Goals, 0);
    Finish(match);
}

TEST(Rematch, NeedsEveryPersonAndAtLeastOne) {
    ScriptedMatch people;
    Finish(people);
    people.Hold(0, {.Rematch = true});
    people.Tick(5);
    EXPECT_EQ(people.Rules().State(), Finished);
    people.Hold(1, {.Rematch = true});
    people.Tick(3);
    EXPECT_EQ(people.Rules().State(), WaitingForPlayers);
    EXPECT_EQ(people.CarCount(), 0);

    ScriptedMatch bots(BotConfig("GameplayTeams1vs1"));
    Finish(bots);
    // Both seats ask, but they belong to bots. Without a single person the request has no effect.
    for (int seat = 0; seat < 2; ++seat) bots.Hold(seat, {.Rematch = true});
    bots.Tick(5);
    EXPECT_EQ(bots.Rules().State(), Finished);
}

TEST(Takeover, InAFullMatchWaitsForTheBotsSlot) {
    ScriptedMatch match(BotConfig("GameplayTeams3vs3"));
    match.TickUntil(Game);
    match.Send(4, ScriptedMatch::MessageOf({.CarSettings = "Car03L1"}));
    // Six cars fill every slot, and the bot's slot is free only after the tick that removes its
    // car. The person's car therefore needs one tick more.
    match.Tick();
    ASSERT_EQ(match.CarCount(), 6);
    EXPECT_EQ(match.CarOf(4).Fields.Settings.Id(), ScriptedMatch::Assets().Find("Car03L1")->Id());
    EXPECT_EQ(match.CarOf(4).Transform.Position, match.frame.GetGhost(4)->Fields.SpawnpointPosition);
}

TEST(Takeover, BetweenTheTwoTicksOfARematchDoesNotCallItOff) {
    ScriptedMatch match(BotConfig("GameplayTeams1vs1"));
    // One seat has to belong to a person, since bots alone cannot ask for a rematch.
    match.Send(0, ScriptedMatch::MessageOf({}));
    Finish(match);
    match.Hold(0, {.Rematch = true});
    match.Tick(2);
    // The old gameplay entity is gone and the new one does not exist yet. The message below
    // arrives in exactly this gap.
    ASSERT_EQ(match.frame.GetGameplay(), nullptr);

    match.Send(1, ScriptedMatch::MessageOf({}));
    match.TickUntil(Game);
    EXPECT_EQ(match.CarCount(), 2);
}

TEST(Takeover, AfterTheEndGivesTheSeatOneCarInTheRematch) {
    ScriptedMatch match(BotConfig("GameplayTeams1vs1"));
    Finish(match);
    match.Send(1, ScriptedMatch::MessageOf({}));
    // Seat 1 is now the only person, so its wish is enough. The count of two shows that the
    // takeover and the rematch did not each give it a car.
    match.Hold(1, {.Rematch = true});
    match.TickUntil(Game);
    EXPECT_EQ(match.CarCount(), 2);
}

}  // namespace
}  // namespace korvalen::sim
