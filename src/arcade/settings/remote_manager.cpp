#include "arcade/settings/remote_manager.h"

#include "arcade/hooks.h"
#include "arcade/settings/settings_manager.h"
#include "arcade/settings/tamsel.h"
#include "base/data_node.h"
#include "base/text.h"
#include "services/menus/tell.h"

namespace korvalen::arcade {

RemoteManager::RemoteManager(const DataNode& node)
    : tunables(node.As<Tunables>()),
      levelRaw(node["levelRaw"].AsString()),
      seasonMatchesRaw(node["seasonMatchesRaw"].AsString()),
      promoRatio(node["promoRatio"].AsInt(0, 100)) {}

void RemoteManager::Init() {
    levelStringLists = Split(levelRaw, '/');
    seasonMatchesCount = Split(seasonMatchesRaw, '/');
    SettingsManager::Instance()->SetRemoteParameters(tunables);

    defaultLevels = Tamsel::ParseIntegers(levelStringLists.back());
    const int defaultMatchCount = Tamsel::ParseIntegers(seasonMatchesCount.back()).front();
    Tell(GetScene(), &Progression::SetSeasonDefaults, defaultMatchCount, defaultLevels);
    promoRatioList = {100 - promoRatio, promoRatio};
}

}  // namespace korvalen::arcade
