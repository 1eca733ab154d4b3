/*
 * Condenses the simulation's final state into a plain result for the results screen and the
 * settlement. Of copies scores, names and goals out of the frame, and the other methods work on
 * that copy alone, by looking for players marked as local.
 */
#include "client/gui/results/match_result.h"

#include <algorithm>

#include <fmt/core.h>

#include "client/match/conversions.h"
#include "client/match/game_context.h"
#include "client/match/shown_name.h"
#include "sim/frame/frame.h"
#include "sim/run/runner.h"

namespace korvalen {

MatchResult MatchResult::Of(const GameContext& context) {
    const sim::Frame& frame = context.Runner().VerifiedFrame();
    const sim::Gameplay* gameplay = frame.GetGameplay();
    MatchResult result;
    // Without gameplay the result keeps its defaults: no players, scores of 0 and an empty id.
    if (!gameplay) return result;
    result.isOnline = context.Info().GameMode == lockstep::GameMode::Multiplayer;
    result.id = fmt::format("{}/{}/{}", context.Info().GameID, context.Config().Seed, gameplay->Ref.Version);
    // The flag adds 1 for a bot and 0 for a person.
    for (const sim::Ghost& seat : frame.GetAllGhosts()) result.botCount += seat.Fields.IsAI;

    for (int index = 0; index < std::ssize(result.teams); ++index) {
        // A team's counter holds the goals it conceded, so its score is the other team's counter.
        Team& team = result.teams[index];
        team.color = ToColor(gameplay->Teams(index).ToColor());
        // With counters of 1 for team 0 and 3 for team 1, team 0 has scored 3 and team 1 has
        // scored 1.
        team.score = gameplay->Teams(1 - index).Statistics.Goals;
        for (const auto& [player, statistics] : gameplay->Teams(index).AllPlayers) {
            if (!player.IsValid()) continue;
            team.players.push_back({ShownName(frame.GetPlayerOrAIConfig(player)), statistics.Goals, statistics.OwnGoals,
                                    context.IsControlledHere(player)});
        }
    }
    return result;
}

const MatchResult::Player* MatchResult::LocalPlayer() const {
    for (const Team& team : teams) {
        const auto local = std::ranges::find_if(team.players, &Player::isLocal);
        if (local != team.players.end()) return &*local;
    }
    return nullptr;
}

MatchResult::Outcome MatchResult::LocalOutcome() const {
    // Team 1 is taken as the own side whenever team 0 has no local player.
    const int own = std::ranges::any_of(teams[0].players, &Player::isLocal) ? 0 : 1;
    // Own score 2 against 3 gives a lead of -1, a loss; 0 is a draw.
    const int lead = teams[own].score - teams[1 - own].score;
    return lead > 0 ? Outcome::Win : lead < 0 ? Outcome::Lose : Outcome::Draw;
}

}  // namespace korvalen
