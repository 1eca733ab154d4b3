/*
 * Reads the profile's new-player flag, logs one of two texts for it and returns it unchanged.
 */
#include "services/backend/new_player.h"

#include "base/log.h"
#include "profile/data/data_manager.h"

namespace korvalen {

bool LogWhetherNewPlayer() {
    const bool isNew = DataManager::Instance()->isNewPlayer;
    log::Debug("{}", isNew ? "New player for device" : "Returning Player for device");
    return isNew;
}

}  // namespace korvalen
