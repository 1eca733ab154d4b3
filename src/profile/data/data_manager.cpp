/*
 * Loads the profile, completes it at each start, and writes it back after changes. Changes end in
 * SaveData, which turns the whole profile into JSON and writes it only when the text differs from
 * the last one saved. ChangeTogether holds those saves back through a shared flag and then makes a
 * single one. Owed grants are tracked in two lists of ids: those the file is known to hold, and
 * those already shown to the observer. LoadGameData must run before SetFirstOpen or SetOpenCount,
 * which build on what it read.
 */
#include "profile/data/data_manager.h"

#include <algorithm>
#include <limits>

#include "base/asset_store.h"
#include "base/clock.h"
#include "base/log.h"
#include "base/number_format.h"
#include "engine/scene/scene.h"
#include "profile/data/profile_file.h"

namespace korvalen {
namespace {

constexpr int kStartingCoins = 100;
constexpr int kStartingGems = 50;

// A new player's free chest is nearly ready.
constexpr double kFreeChestHeadStartSeconds = 235 * 60;

ChestSlotData CountingDownSince(DateTime start) {
    return {ChestSlotData::kNoSlotId, chest_status::kCountdown, kNone, start.ticks};
}

// A slot keeps any other id it was stored with.
bool IsUnnumbered(std::string_view slotID) {
    // So an empty id and "-1" are replaced, while "7" and "abc" are kept.
    const std::optional<int64_t> number = ParseNumber<int64_t>(slotID);
    return slotID.empty() || (number && *number < 0);
}

// One observer serves the whole program and is kept apart from any manager, so it can be set
// before one exists.
DataManager::OwedGrantObserver& TheOwedGrantObserver() {
    static DataManager::OwedGrantObserver observer;
    return observer;
}

}  // namespace

void DataManager::Awake() {
    Singleton::Awake();
    if (IsInstance()) LoadGameData();
}

std::optional<PlayerData> DataManager::GetPersistendData(const Path& path, const PlayerData& fresh) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) return std::nullopt;
    return ReadOnto(DataNode::Parse(*text, path), fresh);
}

void DataManager::LoadGameData() {
    // Forgets the last text, so that the next save writes even if the profile comes out the same.
    _savedText.clear();
    const PlayerData fresh = Seed();
    std::optional<PlayerData> saved;
    try {
        saved = GetPersistendData(filePath, fresh);
        log::Debug("{}", saved ? "File Exists" : "File is not Exist");
    } catch (const std::runtime_error& error) {
        // Must come before the save below, which writes to the same path.
        const Path aside = SetAside(filePath);
        log::Error("The profile is damaged and was kept as {}: {}", aside.string(), error.what());
        onProblem.Raise("Your saved profile could not be read, so a new one was started. The old file was kept as " +
                        aside.filename().string() + ".");
    }

    if (saved) {
        playerData = *std::move(saved);
        // These grants came from the file, so they count as saved without a write.
        NoteSavedGrants();
    } else {
        playerData = fresh;
        SaveData();
    }
    _isReady = true;
}

PlayerData DataManager::Seed() const {
    return GetScene().Assets().ReadData(originName).As<PlayerData>();
}

bool DataManager::SaveData() {
    // True here means only that the write is put off until ChangeTogether ends.
    if (_isChangingTogether) return true;
    std::string text = ToJson(playerData);
    try {
        if (text != _savedText) WriteFileAtomically(filePath, text);
    } catch (const FileError& error) {
        log::Error("The profile was not saved: {}", error.what());
        // The player is told once per run of failures; a save that succeeds arms the message
        // again.
        if (!std::exchange(_didLastSaveFail, true)) {
            onProblem.Raise("Your progress cannot be saved. Check that the disk is not full or read-only.");
        }
        return false;
    }
    _savedText = std::move(text);
    _didLastSaveFail = false;
    NoteSavedGrants();
    // Ids are noted only while an observer is set, so one that is set later is shown the grants
    // still owed at the next save.
    for (const OwedGrant& grant : playerData.owedGrants) {
        if (TheOwedGrantObserver() && std::ranges::count(_observedGrants, grant.ID) == 0) {
            _observedGrants.push_back(grant.ID);
            TheOwedGrantObserver()(grant);
        }
    }
    return true;
}

void DataManager::NoteSavedGrants() {
    _savedGrants.clear();
    for (const OwedGrant& grant : playerData.owedGrants) _savedGrants.push_back(grant.ID);
}

// If grant A is on disk and the save that added grant B failed, only A is returned.
std::vector<OwedGrant> DataManager::GetSavedOwedGrants() const {
    std::vector<OwedGrant> saved;
    for (const OwedGrant& grant : playerData.owedGrants) {
        if (std::ranges::count(_savedGrants, grant.ID) > 0) saved.push_back(grant);
    }
    return saved;
}

bool DataManager::OwesGrant(std::string_view id) const {
    return std::ranges::count(playerData.owedGrants, id, &OwedGrant::ID) > 0;
}

bool DataManager::AddOwedGrant(OwedGrant grant) {
    if (OwesGrant(grant.ID)) return true;
    playerData.owedGrants.push_back(std::move(grant));
    return SaveData();
}

void DataManager::RemoveOwedGrant(std::string_view id) {
    if (std::erase_if(playerData.owedGrants, [id](const OwedGrant& grant) { return grant.ID == id; }) > 0) SaveData();
}

void DataManager::ObserveOwedGrants(OwedGrantObserver observer) {
    TheOwedGrantObserver() = std::move(observer);
}

bool DataManager::ChangeTogether(const std::function<void()>& changes) {
    // A nested call finds the flag already set and puts it back to true, so its own SaveData
    // writes nothing and the outermost call does the writing.
    const bool isNested = std::exchange(_isChangingTogether, true);
    try {
        changes();
    } catch (...) {
        // Without this, a throw would leave the flag set, and later saves would be skipped.
        _isChangingTogether = isNested;
        throw;
    }
    _isChangingTogether = isNested;
    return SaveData();
}

void DataManager::SetFirstOpen(const std::string& displayName) {
    ChangeTogether([&] {
        playerData.firstOpen = true;
        playerData.displayName = displayName;
        playerData.carID = kStarterCarId;
        playerData.stickerGUID = kNone;
        playerData.coin = kStartingCoins;
        playerData.gem = kStartingGems;
        CompleteProfile(/*isFirstStart=*/true);
    });
}

void DataManager::SetOpenCount() {
    ChangeTogether([&] {
        if (playerData.freeSlotData.ID.empty()) log::Debug("<color=yellow>[Data]</color> free slot is null");
        if (playerData.goalChestData.ID.empty()) log::Debug("<color=yellow>[Data]</color> goal slot is null");
        if (playerData.stickerGUID.empty()) playerData.stickerGUID = kNone;
        if (playerData.carID.empty()) playerData.carID = kStarterCarId;
        CompleteProfile(/*isFirstStart=*/false);
    });
}

void DataManager::CompleteProfile(bool isFirstStart) {
    isNewPlayer = isFirstStart;
    // Stays at the largest int instead of overflowing.
    if (playerData.openCount < std::numeric_limits<int>::max()) ++playerData.openCount;
    playerData.hatGUID = kNone;
    if (isFirstStart || playerData.ownedCarsIDs.empty()) AddOwnedCarsIDToList(kStarterCarId);

    const DateTime now = GetScene().GetClock().Now();
    if (isFirstStart || playerData.freeSlotData.ID.empty()) {
        // The start lies 235 minutes back, so the countdown begins with 3 hours 55 minutes already
        // gone.
        playerData.freeSlotData = CountingDownSince(now.AddSeconds(-kFreeChestHeadStartSeconds));
    }
    if (isFirstStart || playerData.goalChestData.ID.empty()) {
        // Counts from midnight at the start of yesterday, so at least a whole day has already
        // passed.
        playerData.goalChestData = CountingDownSince(now.Date().AddDays(-1));
    }

    std::vector<ChestSlotData>& slots = playerData.chestSlotDatas;
    while (slots.size() < kChestSlotCount) slots.push_back({"", chest_status::kEmpty, kNone, ChestSlotData::kNoTime});
    // Also numbers the slots just added, whose ids are empty, so it has to follow the filling.
    for (size_t index = 0; index < slots.size(); ++index) {
        if (IsUnnumbered(slots[index].ID)) slots[index].ID = std::to_string(index);
    }
}

bool DataManager::OwnsCar(std::string_view id) const {
    return std::ranges::count(playerData.ownedCarsIDs, id) > 0;
}

void DataManager::AddOwnedCarsIDToList(const std::string& id) {
    if (OwnsCar(id)) return log::Debug("Car ID :{} is already on list", id);
    log::Debug("<color=yellow>[Data]</color> New Car : {}", id);
    AddOnce(playerData.ownedCarsIDs, id);
}

void DataManager::AddOnce(std::vector<std::string>& ids, const std::string& id) {
    if (std::ranges::count(ids, id) > 0) return;
    ids.push_back(id);
    SaveData();
}

InventoryData* DataManager::GetInventoryDataWithId(std::string_view id) {
    const auto record = std::ranges::find(playerData.inventoryDatas, id, &InventoryData::ID);
    return record != playerData.inventoryDatas.end() ? &*record : nullptr;
}

// The reference leads into the profile's own list, and adding another record can invalidate it.
InventoryData& DataManager::AddNewInventoryToData(const std::string& id) {
    if (InventoryData* record = GetInventoryDataWithId(id)) return *record;
    playerData.inventoryDatas.push_back({.ID = id});
    SaveData();
    return playerData.inventoryDatas.back();
}

}  // namespace korvalen
