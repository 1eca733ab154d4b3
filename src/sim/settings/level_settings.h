#pragma once

#include <optional>
#include <span>
#include <vector>

#include "sim/math_addon.h"
#include "sim/settings/asset_links.h"

namespace korvalen::sim {

enum class EEntity : uint8_t { None = 0, Car = 1, Ball = 2 };

struct SpawnPoint {
    EEntity Entity = EEntity::Car;
    Vector3 Position;
    Quaternion Rotation;
};

struct Goal {
    int32_t ID = 0;  // the collider id of the map's trigger
    Vector3 Position;
    Quaternion Rotation;
};

// Has at least one goal and one spawn point.
struct Team {
    int32_t ID = 0;
    std::vector<Goal> Goals;  // that the team defends
    std::vector<SpawnPoint> SpawnPoints;
};

// What the rules know of an arena. Its walls are in its map.
struct LevelSettings : lockstep::Asset {
    std::string Name;
    std::vector<Team> Teams;
    std::vector<SpawnPoint> Balls;
    Vector2 Extents;  // half the pitch, along x and z
    Vector2 Center;

    bool IsValidTeamId(int32_t teamID) const;

    // Empty for a team that the level does not have.
    std::span<const SpawnPoint> GetSpawnPoints(int32_t teamID) const;

    // Both throw std::invalid_argument when there is no such goal.
    int32_t GetTeamID(int32_t goalID) const;
    const Goal& GetGoal(int32_t teamID, int goalIndex) const;

    // 0 when there is none.
    int32_t GetOtherTeam(int32_t teamID) const;

    // Moves the position to at least `margin` inside the pitch, at the same height.
    void ClampToLevelBounds(Vector3& position, Fixed margin) const;

    // Why no match can be played with this level on the map; nothing when one can.
    std::optional<std::string> FindProblem(const lockstep::Map& map) const;
};

void Read(const DataNode& node, SpawnPoint& point);
void Read(const DataNode& node, Goal& goal);
void Read(const DataNode& node, Team& team);
void Read(const DataNode& node, LevelSettings& settings);

}  // namespace korvalen::sim
