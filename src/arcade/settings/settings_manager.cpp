/*
 * Holds the local tunables, lets remote values replace them and applies the result to the cameras,
 * the ads and the match length. Match time, team size, car speed and ad frequency are taken over
 * in any case, the camera and switches only under useRemote. The GameManager and its cameras must
 * exist by the time SetRemoteParameters is called.
 */
#include "arcade/settings/settings_manager.h"

#include "arcade/cameras/match_cameras.h"
#include "arcade/match/game_manager.h"
#include "arcade/settings/remote_manager.h"
#include "arcade/settings/tamsel.h"
#include "base/data_node.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "services/ads/ads_manager.h"

namespace korvalen::arcade {

SettingsManager::SettingsManager(const DataNode& node) : Tunables(node.As<Tunables>()) {
    node.Get("useRemote", useRemote);
    node.Get("useMatchModes", useMatchModes);
    node.Get("rageOn", rageOn);
    node.Get("cameraUsage", cameraUsage);
    node.Get("dashUsage", dashUsage);
}

void SettingsManager::SetRemoteParameters(const Tunables& remote) {
    matchTime = remote.matchTime;
    teamPlayerCount = remote.teamPlayerCount;
    carSpeed = remote.carSpeed;
    adsFrequency = remote.adsFrequency;
    if (useRemote) {
        cameraID = remote.cameraID;
        // The cast limits the assignment to the Switches part, so the other fields keep their
        // values.
        static_cast<Switches&>(*this) = remote;
    }

    GameManager& game = *GameManager::Instance();
    // This follows the remote assignment, so it covers a local and a remote ID alike. With three
    // cameras, 3 or -1 becomes 0.
    if (cameraID < 0 || cameraID >= std::ssize(game.cameras->vCams)) cameraID = 0;
    game.cameras->Select(cameraID);
    if (AdsManager::Instance()) AdsManager::Instance()->adFrequency = adsFrequency;
    if (useRemote && !useMatchModes) game.gameTime = matchTime;
    SetPromoPercentages();
}

void SettingsManager::SetPromoPercentages() {
    promoPercentages = Tamsel::SetPercentagesList(RemoteManager::Instance()->promoRatioList);
}

int SettingsManager::GetPromoPercentages() const {
    if (promoPercentages.empty()) return 0;
    return useRemote ? GetScene().GetRandom().Pick(promoPercentages) : 1;
}

}  // namespace korvalen::arcade
