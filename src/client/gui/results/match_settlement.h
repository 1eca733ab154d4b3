#pragma once

#include <optional>
#include <string>

namespace korvalen {

struct MatchResult;

// What a finished match has brought the player.
struct MatchRewards {
    struct Line {
        std::string icon;  // an asset
        std::string description;
        bool isGranted = true;
    };

    std::optional<Line> coins;
    std::optional<Line> chest;
    bool asksForRating = false;
};

// Books a finished match to the player; a service of the scene.
class MatchSettlement {
public:
    // A match that has been settled before brings nothing.
    virtual MatchRewards Settle(const MatchResult& result) = 0;

    // A match or a rematch has kicked off.
    virtual void OnPlayBegan() = 0;

    // Either answer ends the asking for good.
    virtual void OnRatingAnswered(bool wantsToRate) = 0;

protected:
    ~MatchSettlement() = default;
};

}  // namespace korvalen
