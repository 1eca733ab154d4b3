#pragma once

#include <string>
#include <vector>

#include "arcade/settings/tunables.h"
#include "profile/singleton.h"

namespace korvalen::arcade {

// Holds the overriding settings of arcade/remote.json, and hands them to the tunables and the seasons.
class RemoteManager final : public Singleton<RemoteManager>, public IManager {
public:
    explicit RemoteManager(const DataNode& node);

    void Init() override;

    Tunables tunables;
    std::string levelRaw;          // "1,2,3/2,3,1": the matches of each season
    std::string seasonMatchesRaw;  // "3/5": how many each season has
    int promoRatio = 0;            // per cent

    // Empty until Init.
    std::vector<std::string> levelStringLists;
    std::vector<std::string> seasonMatchesCount;
    std::vector<int> defaultLevels;
    std::vector<int> promoRatioList;
};

}  // namespace korvalen::arcade
