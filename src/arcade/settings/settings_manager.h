#pragma once

#include <vector>

#include "arcade/settings/tunables.h"
#include "engine/scene/singleton.h"

namespace korvalen::arcade {

// The switches and numbers that shape the mode, from arcade/tunables.json. None of them is saved.
class SettingsManager final : public Singleton<SettingsManager>, public IManager, public Tunables {
public:
    explicit SettingsManager(const DataNode& node);

    void Init() override {}

    // The camera and the switches are taken only with `useRemote`.
    void SetRemoteParameters(const Tunables& remote);

    void SetPromoPercentages();

    // The counts of bots by kind; none is used.
    void SetDictionaryValueWithID(int /*id*/, int /*value*/) {}
    int GetPromoPercentages() const;

    bool useRemote = false;
    bool useMatchModes = false;  // the season's match mode gives the length and the teams
    bool rageOn = false;
    bool cameraUsage = false;  // "Static Cam", or else "Ball Cam"
    bool dashUsage = false;    // "Hold", or else "Double Tap"
    int oponnentCount = 0;     // unused, like the counts by kind
    std::vector<int> promoPercentages;
};

}  // namespace korvalen::arcade
