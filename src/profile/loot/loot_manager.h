#pragma once

#include <optional>

#include "base/event.h"
#include "engine/scene/singleton.h"
#include "profile/loot/chest_slot.h"
#include "profile/loot/loot.h"
#include "profile/loot/recurring_chests.h"

namespace korvalen {

struct Economy;

// Keeps the player's chests, runs their countdowns and opens them. It needs the Economy and Catalogue services and
// those of economy_hooks.h.
class LootManager final : public Singleton<LootManager>, public IManager {
public:
    // Binds the chests to the profile, which must be complete.
    void Init() override;

    const Economy& GetEconomy() const;

    // Slots
    bool HasEmptySlot() const { return GetFirstChestSlotByStatus(ChestSlot::Status::empty) != nullptr; }
    bool InProgress() const { return GetFirstChestSlotByStatus(ChestSlot::Status::countdown) != nullptr; }
    bool HasReadySlot() const { return GetFirstChestSlotByStatus(ChestSlot::Status::ready) != nullptr; }
    bool HasSlotToStartUnlocking() const;
    std::optional<size_t> GetFirstEmptySlot() const;
    const ChestSlot* GetFirstChestSlotByStatus(ChestSlot::Status status) const;
    // The slot whose index the id reads as, if any: a profile edited by hand may hold any id.
    ChestSlot* GetChestSlotWithID(std::string_view id);
    void RefreshAllSlots() const;

    // Earns the next chest of the cycle, and gives its id; kNone when every slot is taken. The profile counts it, and
    // whatever earned it owes the back end's count in the same save (OwedGrant::earnsChest).
    std::string CheckChestSlot();

    // False, with a toast, while the player is ready in a party.
    bool CanOpen() const;

    // Opens a chest and grants what it holds, for `price` gems. `spend` records that the chest is gone, and is saved
    // together with the loot and the gems, so that no interruption lets it be opened twice or paid for without it.
    void RollChest(const Chest& chest, const std::function<void()>& spend = {}, int price = 0);

    bool UseScriptedChests(int totalChestOpened) const;
    const ScriptedLoot& FindScriptedLoot(int index) const;

    void ScheduleLocalNotificationsForAllChestSlots() const;

    // All three are there once it is ready.
    std::vector<ChestSlot> chestSlots;
    std::optional<FreeChest> freeChest;
    std::optional<GoalChest> goalChest;
    bool ready = false;

    // Some chest has changed its status or its goals.
    Event<> onChanged;

    // The loot has been granted, and remains to be shown.
    Event<const Chest&, const RolledLoot&> onChestOpened;

private:
    void Update() override;
    std::string CreateNewChestAtSlot(size_t index);
    RolledLoot DecideLoot(const Chest& chest) const;
    void GrantItems(const RolledLoot& loot) const;

    mutable const Economy* _economy = nullptr;  // found at the first ask
};

}  // namespace korvalen
