#pragma once

#include "sim/math_addon.h"
#include "sim/settings/asset_links.h"

namespace korvalen::sim {

enum class EGameplay : uint8_t { None = 0, Teams = 1, Free = 2 };

// One mode at one team size.
struct GameplaySettings : lockstep::Asset {
    int Teams = 0;
    int Players = 0;  // seats in each team
    int TextID = 0;
    Vector3 BallImpulseMin;  // the kick-off's impulse is drawn between these, axis by axis
    Vector3 BallImpulseMax;

    int TotalPlayers() const { return Teams * Players; }
    virtual EGameplay Logic() const = 0;

    // In seconds; 0 for no limit.
    virtual int GameTime() const = 0;
};

// Two teams against the clock.
struct GameplaySettingsTeams : GameplaySettings {
    int TimeLimit = 0;
    LevelSettingsLink LevelSettings;
    MapLink Map;

    EGameplay Logic() const override { return EGameplay::Teams; }
    int GameTime() const override { return TimeLimit; }

    // The first settings with this many players in a team, or null.
    static const GameplaySettingsTeams* FindSettings(const AssetDatabase& database, int players);

    void Validate(const AssetDatabase& database, const DataNode& source) const override;
};

// One car alone, for as long as its player likes.
struct GameplaySettingsFree : GameplaySettings {
    EGameplay Logic() const override { return EGameplay::Free; }
    int GameTime() const override { return 0; }
};

void Read(const DataNode& node, GameplaySettingsTeams& settings);
void Read(const DataNode& node, GameplaySettingsFree& settings);

}  // namespace korvalen::sim
