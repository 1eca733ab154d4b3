#pragma once

#include <string>
#include <vector>

#include "arcade/settings/tunables.h"
#include "engine/scene/singleton.h"

namespace korvalen::arcade {

// Holds the overriding settings of arcade/remote.json, and hands them to the tunables and the seasons. The settings
// are named as the tunables name them, but for the two spellings that the remote settings have always had.
class RemoteManager final : public Singleton<RemoteManager>, public IManager {
public:
    explicit RemoteManager(const DataNode& node);

    void Init() override;

    int adsFreqeuncy = 0;  // seconds between interstitials
    int matchTime = 0;     // seconds
    int teamPlayerCount = 0;
    float carSpeed = 0;
    int cameraID = 0;
    std::string levelRaw;          // "1,2,3/2,3,1": the matches of each season
    std::string seasonMatchesRaw;  // "3/5": how many each season has
    bool dashOn = false;
    bool loseSeasonPreogressOn = false;
    bool seasonOn = false;
    bool changeEnvironment = false;
    bool changeBall = false;
    bool loseProgressWhenTie = false;
    bool tutorialOn = false;
    int promoRatio = 0;  // per cent

    // Empty until Init.
    std::vector<std::string> levelStringLists;
    std::vector<std::string> seasonMatchesCount;
    std::vector<int> defaultLevels;
    std::vector<int> promoRatioList;

private:
    Tunables AsTunables() const;
};

}  // namespace korvalen::arcade
