/*
 * Moves a slot's saved record from empty through locked and countdown to ready, and back to empty
 * once its chest is opened. The status is worked out afresh from the record at each ask, and each
 * operation checks it before acting. Both ways of opening end in the manager's roll, which calls
 * back to empty the slot as part of its save.
 */
#include "profile/loot/chest_slot.h"

#include <algorithm>
#include <limits>

#include "engine/scene/scene.h"
#include "profile/economy/economy.h"
#include "profile/loot/loot_manager.h"

namespace korvalen {

ChestSlot::Status ChestSlot::GetDataStatus() const {
    // Comes first so that any other status guarantees a known chest, which Price and
    // UnlockInstantTest dereference unchecked.
    if (!_manager.GetEconomy().chestList.GetChest(_data.chestID)) return Status::empty;
    if (_data.status == chest_status::kLocked) return Status::locked;
    if (_data.status == chest_status::kCountdown) return Status::countdown;
    return _data.status == chest_status::kReady ? Status::ready : Status::empty;
}

const Chest* ChestSlot::GetChest() const {
    return GetDataStatus() == Status::empty ? nullptr : _manager.GetEconomy().chestList.GetChest(_data.chestID);
}

int ChestSlot::Price() const {
    const double minutes = GetDataStatus() == Status::countdown ? SecondsLeft() / 60 : GetChest()->minToUnlock;
    // Clamped before the cast, since a double outside the range of int can't be converted. Part
    // minutes are dropped: 10.9 left costs the same as 10.
    return Chest::GetRemainingCost(static_cast<int>(std::clamp<double>(minutes, 0, std::numeric_limits<int>::max())));
}

void ChestSlot::CreateNewChest(const std::string& chestID) {
    if (GetDataStatus() != Status::empty) return;
    _data.chestID = chestID;
    SetDataStatus(chest_status::kLocked);
}

void ChestSlot::StartUnlocking() {
    if (GetDataStatus() != Status::locked || _manager.InProgress()) return;
    _data.clickedTime = Now().ticks;
    SetDataStatus(chest_status::kCountdown);
}

void ChestSlot::CheckCountdown() {
    if (GetDataStatus() == Status::countdown && SecondsLeft() <= 0) SetDataStatus(chest_status::kReady);
}

void ChestSlot::Open() {
    if (GetDataStatus() == Status::ready && _manager.CanOpen()) UnlockInstantTest();
}

Payment ChestSlot::OpenForGems() {
    if (GetDataStatus() != Status::locked && GetDataStatus() != Status::countdown) return Payment::Refused;
    auto& account = _manager.GetScene().Services().Get<PlayerAccount>();
    const int price = Price();
    if (account.GetTotalGem() < price) return Payment::TooFewGems;
    // Asked last because a refusal shows a toast. No gems are taken here; the price travels with
    // the roll.
    if (!_manager.CanOpen()) return Payment::Refused;
    UnlockInstantTest(price);
    return Payment::Done;
}

void ChestSlot::UnlockInstantTest(int price) {
    _manager.RollChest(
        *GetChest(),
        [this] {
            _data.chestID = kNone;
            _data.clickedTime = ChestSlotData::kNoTime;
            SetDataStatus(chest_status::kEmpty);
        },
        price);
}

}  // namespace korvalen
