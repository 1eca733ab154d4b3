#pragma once

#include "client/gui/results/match_result.h"
#include "client/gui/results/match_settlement.h"
#include "engine/scene/component.h"
#include "profile/data/player_data.h"

namespace korvalen {

// Settles each finished match once: points, goals, counters and rewards go to the profile, and are owed to the back end
// in the same save, and the match is reported to the analytics. A friendly match pays nothing.
class ResultsClerk final : public Component, public MatchSettlement {
public:
    MatchRewards Settle(const MatchResult& result) override;
    void OnPlayBegan() override;
    void OnRatingAnswered(bool wantsToRate) override;

    // After the first win, the fifth and every fifteenth, until the player has answered.
    static bool ShowingRateUs();

private:
    void Awake() override;

    // True when the match has been settled already, in this run or an earlier one.
    bool IsSettled(const MatchResult& result) const;

    void Report(const MatchResult& result, std::string_view gameType) const;

    // Each books a part of the match to the profile, and notes in the grant what the back end is owed for it.
    void BookGoals(const MatchResult::Player& player, OwedGrant& grant) const;
    void BookCounters(MatchResult::Outcome outcome, OwedGrant& grant) const;
    void BookPoints(MatchResult::Outcome outcome, OwedGrant& grant) const;
    MatchRewards Reward(MatchResult::Outcome outcome, OwedGrant& grant) const;
    MatchRewards::Line PayCoins(int divisor, OwedGrant& grant) const;

    int _leastCoins = 0;  // for a win
    int _mostCoins = 0;
    std::string _listingPage;
};

}  // namespace korvalen
