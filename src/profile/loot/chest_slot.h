#pragma once

#include "profile/economy/economy_hooks.h"
#include "profile/loot/timed_chest.h"

namespace korvalen {

// One of the places where won chests wait. An operation that does not suit the slot's status does nothing.
class ChestSlot final : public TimedChest {
public:
    enum class Status { empty, locked, countdown, ready };

    ChestSlot(LootManager& manager, ChestSlotData& data) : TimedChest(manager, data) {}

    const std::string& ID() const { return _data.ID; }

    // A slot whose chest is of no known kind counts as empty.
    Status GetDataStatus() const;
    const Chest* GetChest() const override;

    // The gems that would open it now.
    int Price() const;

    void CreateNewChest(const std::string& chestID);

    // Only one slot counts down at a time.
    void StartUnlocking();
    void CheckCountdown();

    void Open();
    Payment OpenForGems();

private:
    void UnlockInstantTest(int price = 0);
};

}  // namespace korvalen
