/*
 * Works out a chest's countdown from the click time in its record and the scene's clock, so the
 * remaining time itself is never stored. A new status is saved before the slots are refreshed.
 */
#include "profile/loot/timed_chest.h"

#include "base/clock.h"
#include "engine/scene/scene.h"
#include "profile/data/data_manager.h"
#include "profile/loot/chest.h"
#include "profile/loot/loot_manager.h"

namespace korvalen {

DateTime TimedChest::OpenTime() const {
    // The chest's time is in minutes: one of 3 minutes opens 180 seconds after the click.
    return DateTime{_data.clickedTime}.AddSeconds(GetChest()->minToUnlock * 60.0);
}

double TimedChest::SecondsLeft() const {
    return OpenTime().SecondsSince(Now());
}

DateTime TimedChest::Now() const {
    return _manager.GetScene().GetClock().Now();
}

void TimedChest::SetDataStatus(const char* status) {
    _data.status = status;
    DataManager::Instance()->SetChestSlotData(_data);
    _manager.RefreshAllSlots();
}

}  // namespace korvalen
