/*
 * Reads the remote settings and, in Init, passes them on to the SettingsManager and the season
 * progression. The raw texts are split at slashes into one entry per season, and the last entry
 * serves as the default for the seasons. SettingsManager must exist before Init runs, since its
 * instance is used at once.
 */
#include "arcade/settings/remote_manager.h"

#include "arcade/hooks.h"
#include "arcade/settings/settings_manager.h"
#include "arcade/settings/tamsel.h"
#include "base/data_node.h"
#include "base/text.h"
#include "services/menus/tell.h"

namespace korvalen::arcade {

RemoteManager::RemoteManager(const DataNode& node)
    : matchTime(node["matchTime"].AsInt(1, kLongestMatch)),
      levelRaw(node["levelRaw"].AsString()),
      seasonMatchesRaw(node["seasonMatchesRaw"].AsString()),
      promoRatio(node["promoRatio"].AsInt(0, 100)) {
    node.Get("adsFreqeuncy", adsFreqeuncy);
    node.Get("teamPlayerCount", teamPlayerCount);
    node.Get("carSpeed", carSpeed);
    node.Get("cameraID", cameraID);
    node.Get("dashOn", dashOn);
    node.Get("loseSeasonPreogressOn", loseSeasonPreogressOn);
    node.Get("seasonOn", seasonOn);
    node.Get("changeEnvironment", changeEnvironment);
    node.Get("changeBall", changeBall);
    node.Get("loseProgressWhenTie", loseProgressWhenTie);
    node.Get("tutorialOn", tutorialOn);
}

void RemoteManager::Init() {
    levelStringLists = Split(levelRaw, '/');
    seasonMatchesCount = Split(seasonMatchesRaw, '/');
    SettingsManager::Instance()->SetRemoteParameters(AsTunables());

    // With "1,2,3/2,3,1" the default levels are 2, 3 and 1; with "3/5" the default match count is
    // 5.
    defaultLevels = Tamsel::ParseIntegers(levelStringLists.back());
    const int defaultMatchCount = Tamsel::ParseIntegers(seasonMatchesCount.back()).front();
    Tell(GetScene(), &Progression::SetSeasonDefaults, defaultMatchCount, defaultLevels);
    // A ratio of 30 gives the weights 70 for index 0 and 30 for index 1.
    promoRatioList = {100 - promoRatio, promoRatio};
}

Tunables RemoteManager::AsTunables() const {
    // Values are matched to fields by position, so this order must follow the declaration of
    // Switches. Swapping two of them would still compile.
    const Switches switches{dashOn,     loseSeasonPreogressOn, seasonOn,  changeEnvironment,
                            changeBall, loseProgressWhenTie,   tutorialOn};
    return {switches, matchTime, teamPlayerCount, carSpeed, cameraID, adsFreqeuncy};
}

}  // namespace korvalen::arcade
