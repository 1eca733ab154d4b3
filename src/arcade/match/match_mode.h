#pragma once

#include <string>
#include <vector>

namespace korvalen {

class DataNode;
}  // namespace korvalen

namespace korvalen::arcade {

enum class MatchType { Normal, Score, Heavy, Golf };
enum class TeamCounts { none, One, Two, Three, Four, Five };
enum class MatchTimes {
    none = 0,
    fifteen = 15,
    thirty = 30,
    fourty_five = 45,
    sixty = 60,
    seventy_five = 75,
    ninety = 90
};
enum class GoalCount { none, One, Two, Three, Four };

// A kind of match that a node of a season is played as, from arcade/match_modes.json.
struct MatchMode {
    int ID = 0;
    std::string definition, shortDefinition;
    MatchType mode = MatchType::Normal;
    TeamCounts home = TeamCounts::One, away = TeamCounts::One;  // cars a side, the player's car among the home ones
    MatchTimes time = MatchTimes::sixty;
    GoalCount goalCount = GoalCount::none;

    void SetMatchMode(int& homeCount, int& awayCount, int& seconds) const;

    // "01:15", or "00:00" for no time.
    std::string GetTimeDefinition() const;
};

void Read(const DataNode& node, MatchMode& mode);

struct MatchModeList {
    std::vector<MatchMode> modes;

    // The first with the id; none when there is none.
    const MatchMode* GetModeWithID(int id) const;
};

void Read(const DataNode& node, MatchModeList& list);

}  // namespace korvalen::arcade
