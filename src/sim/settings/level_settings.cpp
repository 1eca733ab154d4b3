/*
 * Answers the rules' questions about teams, goals, spawn points and the pitch, and reads a level
 * from data. The lookups are linear searches by id, which rely on the reading code having refused
 * duplicate ids and a team id of 0. FindProblem compares the level with a map, and both the
 * gameplay settings and the match settings use it to turn down a pair that does not fit.
 */
#include "sim/settings/level_settings.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <fmt/core.h>

#include "base/data_node.h"
#include "lockstep/physics/map.h"
#include "sim/entities/game_layer.h"

namespace korvalen::sim {
namespace {

// The pointer leads into level.Teams, so it holds only while that vector is left unchanged.
const Team* FindTeam(const LevelSettings& level, int32_t teamID) {
    const auto team = std::ranges::find(level.Teams, teamID, &Team::ID);
    return team == level.Teams.end() ? nullptr : &*team;
}

const Team* FindDefender(const LevelSettings& level, int32_t goalID) {
    for (const Team& team : level.Teams) {
        if (std::ranges::find(team.Goals, goalID, &Goal::ID) != team.Goals.end()) return &team;
    }
    return nullptr;
}

std::string MissingGoal(int32_t goalID) {
    return fmt::format("Missing Goal ID {}", goalID);
}

// Teams and goals have separate sets, so a team 1 and a goal 1 may coexist. Goal ids must differ
// across all teams, since FindDefender gets nothing but the goal's id. Working on the nodes lets
// an error point at the repeated entry.
void RequireDistinctIds(const DataNode& teams) {
    std::set<int> teamIds;
    std::set<int> goalIds;
    for (const DataNode& team : teams.Elements()) {
        team["ID"].Require(teamIds.insert(team["ID"].AsInt()).second, "is another team's id");
        for (const DataNode& goal : team["Goals"].Elements()) {
            goal["ID"].Require(goalIds.insert(goal["ID"].AsInt()).second, "is another goal's id");
        }
    }
}

}  // namespace

bool LevelSettings::IsValidTeamId(int32_t teamID) const {
    return FindTeam(*this, teamID) != nullptr;
}

std::span<const SpawnPoint> LevelSettings::GetSpawnPoints(int32_t teamID) const {
    const Team* team = FindTeam(*this, teamID);
    if (team == nullptr) return {};
    return team->SpawnPoints;
}

// Gives the team that defends the goal, not the one that scores in it.
int32_t LevelSettings::GetTeamID(int32_t goalID) const {
    const Team* team = FindDefender(*this, goalID);
    if (team == nullptr) throw std::invalid_argument(MissingGoal(goalID));
    return team->ID;
}

// The index is a position in the team's Goals, not a goal's ID. Index 0 exists for any team that
// Read accepted.
const Goal& LevelSettings::GetGoal(int32_t teamID, int goalIndex) const {
    const Team* team = FindTeam(*this, teamID);
    if (team == nullptr || goalIndex < 0 || goalIndex >= std::ssize(team->Goals)) {
        throw std::invalid_argument(fmt::format("Missing Goal for team {} and goal index {}", teamID, goalIndex));
    }
    return team->Goals[goalIndex];
}

// Takes the first team with another id, so an id that the level does not have yields its first
// team.
int32_t LevelSettings::GetOtherTeam(int32_t teamID) const {
    for (const Team& team : Teams) {
        if (team.ID != teamID) return team.ID;
    }
    return 0;
}

// Center and Extents are flat, so their Y goes with the position's Z. With a center of 0, an
// extent of 10 and a margin of 1, an X of 12 becomes 9. The margin must not exceed either extent,
// or the lower bound would pass the upper.
void LevelSettings::ClampToLevelBounds(Vector3& position, Fixed margin) const {
    position.X = Clamp(position.X, Center.X - Extents.X + margin, Center.X + Extents.X - margin);
    position.Z = Clamp(position.Z, Center.Y - Extents.Y + margin, Center.Y + Extents.Y - margin);
}

std::optional<std::string> LevelSettings::FindProblem(const lockstep::Map& map) const {
    // Even a car alone is given a goal to defend and a goal to attack.
    if (Teams.size() != 2) return "Incompatible level with gameplay settings. Please check teams.";
    for (const lockstep::StaticCollider& collider : map.Colliders) {
        const bool isGoal = collider.Data.IsTrigger && collider.Data.Layer == ToInt(EGameLayer::Goal);
        // Once this has passed for the whole map, GetTeamID finds a team for any of its goal
        // triggers.
        if (isGoal && FindDefender(*this, collider.Data.ColliderId) == nullptr)
            return MissingGoal(collider.Data.ColliderId);
    }
    return std::nullopt;
}

void Read(const DataNode& node, SpawnPoint& point) {
    // Without this member the point keeps its default entity, a car.
    if (const std::optional<DataNode> entity = node.Find("Entity")) {
        point.Entity =
            entity->AsOneOf<EEntity>({{"None", EEntity::None}, {"Car", EEntity::Car}, {"Ball", EEntity::Ball}});
    }
    node.Get("Position", point.Position);
    node.GetOptional("Rotation", point.Rotation);
}

void Read(const DataNode& node, Goal& goal) {
    node.Get("ID", goal.ID);
    node.Get("Position", goal.Position);
    node.GetOptional("Rotation", goal.Rotation);
}

void Read(const DataNode& node, Team& team) {
    node.Get("ID", team.ID);
    node["ID"].Require(team.ID != 0, "must not be 0, which means no team");
    node.Get("Goals", team.Goals);
    node["Goals"].Require(!team.Goals.empty(), "must not be empty");
    node.Get("SpawnPoints", team.SpawnPoints);
    node["SpawnPoints"].Require(!team.SpawnPoints.empty(), "must not be empty");
}

void Read(const DataNode& node, LevelSettings& settings) {
    node.Get("Name", settings.Name);
    node.Get("Teams", settings.Teams);
    RequireDistinctIds(node["Teams"]);
    node.GetOptional("Balls", settings.Balls);
    node.Get("Extents", settings.Extents);
    node["Extents"].Require(settings.Extents.X > 0 && settings.Extents.Y > 0, "must be greater than zero");
    node.GetOptional("Center", settings.Center);
}

}  // namespace korvalen::sim
