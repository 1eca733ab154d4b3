#pragma once

#include <functional>

#include "e2e/driven_game.h"

namespace korvalen {

// What korvalen-drive's `match` says of the running match.
struct MatchState {
    DataNode data;

    static MatchState Of(DrivenGame& game) { return {game.Ask("match")}; }

    // Throws when the condition has not come true within the tests' patience.
    static MatchState Await(DrivenGame& game, const std::function<bool(const MatchState&)>& condition);
    static MatchState AwaitState(DrivenGame& game, const std::string& state);

    std::string State() const { return data["state"].AsString(); }
    std::vector<int> Score() const { return data["score"].As<std::vector<int>>(); }
    std::vector<DataNode> Cars() const { return data["cars"].Elements(); }
    DataNode LocalCar() const;
};

}  // namespace korvalen
