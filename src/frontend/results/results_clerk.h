#pragma once

#include "client/gui/results/match_result.h"
#include "client/gui/results/match_settlement.h"
#include "engine/scene/component.h"

namespace korvalen {

// Settles each finished match once: points, goals, counters and rewards go to the profile and the back end, and the
// match is reported to the analytics. A friendly match pays nothing.
class ResultsClerk final : public Component, public MatchSettlement {
public:
    MatchRewards Settle(const MatchResult& result) override;
    void OnPlayBegan() override;
    void OnRatingAnswered(bool wantsToRate) override;

    // After the first win, the fifth and every fifteenth, until the player has answered.
    static bool ShowingRateUs();

private:
    void Awake() override;

    // False when the match has been settled already, in this run or an earlier one.
    bool Claim(const MatchResult& result);

    void Report(const MatchResult& result, std::string_view gameType) const;
    void BookGoals(const MatchResult::Player& player) const;
    void BookCounters(MatchResult::Outcome outcome) const;
    void BookPoints(MatchResult::Outcome outcome) const;
    MatchRewards Reward(MatchResult::Outcome outcome) const;
    MatchRewards::Line PayCoins(int divisor) const;

    int _leastCoins = 0;  // for a win
    int _mostCoins = 0;
    std::string _listingPage;
};

}  // namespace korvalen
