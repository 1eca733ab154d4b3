/*
 * Polls a driven game until its match report meets a condition, and picks the local player's car
 * out of such a report.
 */
#include "e2e/match_state.h"

#include "base/clock.h"

namespace korvalen {

MatchState MatchState::Await(DrivenGame& game, const std::function<bool(const MatchState&)>& condition) {
    const SystemClock clock;
    const double deadline = clock.Seconds() + ChildProcess::kPatienceSeconds;
    std::string answer;
    while (clock.Seconds() < deadline) {
        // Without a match there is no "ok " answer, which counts as not yet.
        answer = game.Try("match");
        if (answer.starts_with("ok ")) {
            const MatchState match{DataNode::Parse(answer.substr(3), "match")};
            if (condition(match)) return match;
        }
        // Lets a game on a stepped clock move on between polls.
        game.Do("sleep 0.01");
    }
    throw std::runtime_error("the match never came to what was awaited: " + answer);
}

MatchState MatchState::AwaitState(DrivenGame& game, const std::string& state) {
    return Await(game, [&](const MatchState& match) { return match.State() == state; });
}

DataNode MatchState::LocalCar() const {
    for (const DataNode& car : Cars()) {
        if (car["local"].AsBool()) return car;
    }
    data.Fail("has no local car");
}

}  // namespace korvalen
