/*
 * Ties the chests to the saved profile, advances their countdowns each update, and turns an opened
 * chest into granted loot. Init builds the chest objects over the profile's records, and until it
 * finishes, updates and change events are held back. Earning a chest fills the first empty slot
 * from the cycle. Opening decides the loot, then saves the spent chest, its items and an owed
 * grant for the currencies together, and pays that grant only after the save succeeds.
 */
#include "profile/loot/loot_manager.h"

#include <algorithm>

#include "base/log.h"
#include "base/number_format.h"
#include "engine/scene/scene.h"
#include "profile/catalogue/catalogue.h"
#include "profile/data/data_manager.h"
#include "profile/economy/economy.h"
#include "profile/loot/holdings.h"
#include "protocol/secrets.h"

namespace korvalen {
namespace {

DataManager& Profile() {
    return *DataManager::Instance();
}

int CountOf(const RolledLoot& loot, std::string_view id) {
    const auto entry = std::ranges::find_if(loot, [id](const ReturnLoot& each) { return each.loot.ID == id; });
    // An absent id counts as 0, which is the usual case for gems, since a roll lists them only
    // when it has some.
    return entry != loot.end() ? entry->count : 0;
}

}  // namespace

void LootManager::Init() {
    // Keeps RefreshAllSlots quiet while the chests are being rebuilt, so listeners hear one change
    // at the end, when they all exist.
    ready = false;
    chestSlots.clear();
    for (size_t index = 0; index < kChestSlotCount; ++index) {
        chestSlots.emplace_back(*this, Profile().GetChestSlotDataWithIndex(index));
    }
    freeChest.emplace(*this, Profile().GetFreeChestSlotData(), GetEconomy().freeChest).Init();
    goalChest.emplace(*this, Profile().GetGoalChestSlotData(), GetEconomy().goalChest).Init();
    ready = true;
    RefreshAllSlots();
}

const Economy& LootManager::GetEconomy() const {
    // Every slot asks on every frame, and the economy outlives the scene.
    if (!_economy) _economy = &GetScene().Services().Get<const Economy>();
    return *_economy;
}

void LootManager::Update() {
    if (!ready) return;
    for (ChestSlot& slot : chestSlots) slot.CheckCountdown();
    freeChest->CheckCountdown();
    goalChest->CheckCountdown();
}

// Slots

bool LootManager::HasSlotToStartUnlocking() const {
    // A ready slot also rules this out, although StartUnlocking itself is held back only by a
    // running countdown.
    return !InProgress() && !HasReadySlot() && GetFirstChestSlotByStatus(ChestSlot::Status::locked);
}

std::optional<size_t> LootManager::GetFirstEmptySlot() const {
    const ChestSlot* slot = GetFirstChestSlotByStatus(ChestSlot::Status::empty);
    // The slots lie side by side in the vector, so the distance from its start is the index.
    return slot ? std::optional<size_t>(slot - chestSlots.data()) : std::nullopt;
}

const ChestSlot* LootManager::GetFirstChestSlotByStatus(ChestSlot::Status status) const {
    const auto slot = std::ranges::find(chestSlots, status, &ChestSlot::GetDataStatus);
    return slot != chestSlots.end() ? &*slot : nullptr;
}

ChestSlot* LootManager::GetChestSlotWithID(std::string_view id) {
    // The id is text and may be no number or too large a one; both give null.
    const std::optional<size_t> index = ParseNumber<size_t>(id);
    return index && *index < chestSlots.size() ? &chestSlots[*index] : nullptr;
}

void LootManager::RefreshAllSlots() const {
    if (ready) onChanged.Raise();
}

std::string LootManager::CheckChestSlot() {
    const std::optional<size_t> index = GetFirstEmptySlot();
    if (!index) {
        log::Debug("<color=red>[Loot] no empty slot</color>");
        log::Debug("<color=red>[Loot] </color> chest id : {}", kNone);
        return kNone;
    }
    log::Debug("<color=green>[Loot] has empty slot</color>");
    // The chest is chosen before the count goes up, because the count is what picks its place in
    // the cycle.
    const std::string chestID = CreateNewChestAtSlot(*index);
    log::Debug("<color=green>[Loot] </color> chest id : {}", chestID);
    Profile().SetTotalChestEarned(GetScene().Services().Get<PlayerAccount>().GetChestEarnedCount() + 1);
    return chestID;
}

std::string LootManager::CreateNewChestAtSlot(size_t index) {
    // With a cycle of 3 kinds and 7 chests earned, 7 % 3 picks index 1.
    const std::string& chestID = GetEconomy().chestCycle.GetChestCycle(Profile().GetTotalChestEarned());
    chestSlots[index].CreateNewChest(chestID);
    return chestID;
}

// Opening

bool LootManager::CanOpen() const {
    return GetScene().Services().Get<PlayerMessages>().CanOpen("You can't open chest while you are ready!");
}

void LootManager::RollChest(const Chest& chest, const std::function<void()>& spend, int price) {
    GetScene().Services().Get<EconomyAnalytics>().LogChestEvent(chest.ID);
    // Decided before the save starts, so that the grant, the owed currencies and the event all use
    // the same loot.
    const RolledLoot loot = DecideLoot(chest);
    // The back end keeps a file of its own, so its gems, coins and count are owed in the save that spends the chest,
    // and paid from there once saved: a kill between the two files loses none of them, nor pays them twice, and a
    // failed save leaves the chest to be opened again without having paid it.
    const bool isSaved = Profile().ChangeTogether([&] {
        // The callback is optional, and calling an empty std::function would throw.
        if (spend) spend();
        GrantItems(loot);
        Profile().AddOwedGrant({.ID = "chest " + protocol::SecureRandomHex(8),
                                .coin = CountOf(loot, Loot::kCoin),
                                .gem = CountOf(loot, Loot::kGem),
                                .from = chest.ID,
                                .price = price,
                                .opensChest = true});
    });
    if (isSaved) GetScene().Services().Get<PlayerAccount>().PayOwedGrants();
    onChestOpened.Raise(chest, loot);
}

bool LootManager::UseScriptedChests(int totalChestOpened) const {
    // With two scripted loots, the counts 0 and 1 use them and 2 is the first to roll. A negative
    // count is taken as 0.
    return std::max(totalChestOpened, 0) < std::ssize(GetEconomy().scriptedLoots);
}

const ScriptedLoot& LootManager::FindScriptedLoot(int index) const {
    const std::vector<ScriptedLoot>& scripted = GetEconomy().scriptedLoots;
    // An index past the end gives the last entry. With an empty list, size() - 1 wraps round and
    // at() throws, so UseScriptedChests has to be asked first.
    return scripted.at(std::min<size_t>(std::max(index, 0), scripted.size() - 1));
}

RolledLoot LootManager::DecideLoot(const Chest& chest) const {
    const int opened = Profile().GetTotalChestOpened();
    if (UseScriptedChests(opened)) return FindScriptedLoot(opened).GetScriptedLoots();
    const KorvalenMarketList& cars = GetScene().Services().Get<const Catalogue>().carsList;
    // The roll gets a fresh Holdings each time, so it sees the profile as it stands now, with the
    // items of earlier chests.
    return chest.Roll(Holdings(Profile().playerData, cars, GetEconomy().upgradecosts), GetScene().GetRandom());
}

void LootManager::GrantItems(const RolledLoot& loot) const {
    for (const auto& [entry, count] : loot) {
        log::Debug("<color=yellow>[Loot]</color> ID : {}    <color=pink>({})</color>", entry.ID, count);
        // The new car has to be told apart first, since its id carries a prefix that must be
        // stripped before it is stored. Currencies fall through both branches, because the owed
        // grant covers them and adding them here would leave them as inventory items.
        if (entry.IsNewCar()) {
            Profile().AddOwnedCarsIDToList(entry.ItemID());
            GetScene().Services().Get<EconomyAnalytics>().LogNewCarUnlock(entry.ItemID());
        } else if (!entry.IsCurrency()) {
            Profile().AddNewInventoryToData(entry.ID).card += count;
        }
    }
}

}  // namespace korvalen
