/*
 * Reads the kinds of match, finds them by id and turns their settings into plain numbers. The
 * enums carry those numbers as their values, so reading and converting are simple casts.
 */
#include "arcade/match/match_mode.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/data_node.h"

namespace korvalen::arcade {

// Relies on the enumerators' values: Three is 3 and ninety is 90. Reordering TeamCounts would
// change the number of cars.
void MatchMode::SetMatchMode(int& homeCount, int& awayCount, int& seconds) const {
    homeCount = static_cast<int>(home);
    awayCount = static_cast<int>(away);
    seconds = static_cast<int>(time);
}

std::string MatchMode::GetTimeDefinition() const {
    const int seconds = static_cast<int>(time);
    // For 75 seconds, 75 / 60 gives 1 and 75 % 60 gives 15, hence "01:15".
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void Read(const DataNode& node, MatchMode& mode) {
    constexpr int kLargestSide = 5;
    mode.ID = node["ID"].AsInt();
    node.GetOptional("definition", mode.definition);
    node.GetOptional("shortDefinition", mode.shortDefinition);
    mode.mode = node["mode"].AsOneOf<MatchType>({{"Normal", MatchType::Normal},
                                                 {"Score", MatchType::Score},
                                                 {"Heavy", MatchType::Heavy},
                                                 {"Golf", MatchType::Golf}});
    // Home starts at 1 because it counts the player's car, while the away side may be empty. The
    // upper bound has to match the last enumerator of TeamCounts.
    mode.home = static_cast<TeamCounts>(node["home"].AsInt(1, kLargestSide));
    mode.away = static_cast<TeamCounts>(node["away"].AsInt(0, kLargestSide));
    mode.time = node["time"].AsOneOf<MatchTimes>({{"00:15", MatchTimes::fifteen},
                                                  {"00:30", MatchTimes::thirty},
                                                  {"00:45", MatchTimes::fourty_five},
                                                  {"01:00", MatchTimes::sixty},
                                                  {"01:15", MatchTimes::seventy_five},
                                                  {"01:30", MatchTimes::ninety}});
    if (const auto goals = node.Find("goalCount")) mode.goalCount = static_cast<GoalCount>(goals->AsInt(0, 4));
}

void Read(const DataNode& node, MatchModeList& list) {
    Read(node["modes"], list.modes);
    node["modes"].Require(!list.modes.empty(), "must not be empty");
}

const MatchMode* MatchModeList::GetModeWithID(int id) const {
    // The result points into the list, so it must not be kept once the list is changed.
    const auto mode = std::ranges::find(modes, id, &MatchMode::ID);
    return mode != modes.end() ? &*mode : nullptr;
}

}  // namespace korvalen::arcade
