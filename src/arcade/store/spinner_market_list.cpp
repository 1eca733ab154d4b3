/*
 * Reads the store's lists of cars, toppers, balls and arenas, unlocks products as the player's
 * progress allows, and prepares what the store shows for one of them. ReadMarketLists checks the
 * data and fills the lists. From then on the profile decides what is locked, while own and
 * isLocked in a product are working copies that get refreshed from it. CheckLockedState and
 * GetUIDisplay follow the same rule, that a product opens once own reaches need, and both store
 * the unlock through RecordUnlock.
 */
#include "arcade/store/spinner_market_list.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "arcade/settings/localization_manager.h"
#include "base/data_node.h"
#include "profile/data/data_manager.h"

namespace korvalen::arcade {

namespace {

bool IsLockedInProfile(const DataManager& profile, ItemType type, std::string_view id) {
    switch (type) {
        case ItemType::car: return profile.GetSpinnerSKULockedData(id);
        case ItemType::topper: return profile.GetHatsSKULockedData(id);
        case ItemType::ball: return profile.GetBallsSKULockedData(id);
        case ItemType::arena: return profile.GetArenaSKULockedData(id);
    }
    // Reached only by a value outside the enumeration, which counts as locked.
    return true;
}

// An unlock is kept in the item's record and, once, in the list of unlocked items of its kind, whose last entry is the
// newest.
void RecordUnlock(DataManager& profile, const SpinnerProduct& product) {
    // The progress is written along with the unlock, so own must be up to date before the call.
    const std::string& id = product.storeID;
    switch (product.itemType) {
        case ItemType::car:
            profile.SetSpinnerSKUDataRealTime(id, product.own, false);
            profile.AddUnlockedSpinnerIdToList(id);
            break;
        case ItemType::topper:
            profile.SetHatsSKUDataRealTime(id, product.own, false);
            profile.AddUnlockedHatIdToList(id);
            break;
        case ItemType::ball:
            profile.SetBallSKUDataRealTime(id, product.own, false);
            profile.AddUnlockedBallIdToList(id);
            break;
        case ItemType::arena:
            profile.SetArenaSKUDataRealTime(id, product.own, false);
            profile.AddUnlockedArenaIdToList(id);
            break;
    }
}

// The progress that the cost type counts; none for a challenge of no kind, which keeps what it has.
std::optional<int> Progress(DataManager& profile, const SpinnerProduct& product) {
    switch (product.costType) {
        // A free product has no outside counter and reports own as it stands. With a need of 0 it
        // opens at the first check, since 0 is not below 0.
        case CostType::free: return product.own;
        case CostType::rewarded:
        case CostType::coin: return profile.GetSpinnerSKUData(product.storeID);
        // VIP status counts as a progress of 1, so a premium product needs a target of 1 to depend
        // on it.
        case CostType::premium: return profile.GetIsVIP() ? 1 : 0;
        // A challenge has no counter of its own here; its kind picks one in the second switch.
        case CostType::challenge: break;
    }
    switch (product.challengeType) {
        case ChallengeType::kill: return profile.GetTotalGoalCount();
        case ChallengeType::win: return profile.GetTotalPoint();
        case ChallengeType::attempt: return profile.GetAttemptCount();
        case ChallengeType::rank: return profile.GetPlayerLeague();
        case ChallengeType::season: return profile.GetPlayerSeasonInfo().current;
        case ChallengeType::none: break;
    }
    return std::nullopt;
}

// Takes the sentence from the language table and puts the target into it: "Score {0} goals" with a
// need of 20 becomes "Score 20 goals". A kind without a key gives "N/A".
std::string ChallengeText(ChallengeType type, int need) {
    static constexpr std::pair<ChallengeType, const char*> kKeys[] = {{ChallengeType::kill, "challenge_kill"},
                                                                      {ChallengeType::win, "challenge_win"},
                                                                      {ChallengeType::attempt, "challenge_attempt"},
                                                                      {ChallengeType::rank, "challenge_rank"},
                                                                      {ChallengeType::season, "challenge_season"}};
    const auto* key = std::ranges::find(kKeys, type, &std::pair<ChallengeType, const char*>::first);
    if (key == std::end(kKeys)) return "N/A";
    const std::string format = LocalizationManager::Instance()->GetLocalizedString(key->second);
    // The format is known only at run time, hence fmt::runtime. A placeholder in a translation
    // that does not fit the one argument makes fmt throw.
    return fmt::format(fmt::runtime(format), need);
}

// Builds one product from its entry. The fields looked up with Find may be missing and then keep
// the defaults of SpinnerProduct. The item type comes from the list being read, not from the
// entry.
SpinnerProduct ReadProduct(const DataNode& entry, ItemType type, const DataNode& sharedCar) {
    SpinnerProduct product{.storeID = entry["storeID"].AsString(), .icon = entry["icon"].AsString(), .itemType = type};
    product.costType = entry["costType"].AsOneOf<CostType>({{"free", CostType::free},
                                                            {"rewarded", CostType::rewarded},
                                                            {"challenge", CostType::challenge},
                                                            {"coin", CostType::coin},
                                                            {"premium", CostType::premium}});
    if (const std::optional<DataNode> challenge = entry.Find("challengeType")) {
        product.challengeType = challenge->AsOneOf<ChallengeType>({{"none", ChallengeType::none},
                                                                   {"kill", ChallengeType::kill},
                                                                   {"win", ChallengeType::win},
                                                                   {"attempt", ChallengeType::attempt},
                                                                   {"rank", ChallengeType::rank},
                                                                   {"season", ChallengeType::season}});
    }
    if (const std::optional<DataNode> kind = entry.Find("spinnerType")) {
        product.spinnerType = kind->AsOneOf<SpinnerType>(
            {{"balance", SpinnerType::balance}, {"attack", SpinnerType::attack}, {"defense", SpinnerType::defense}});
    }
    constexpr int kLargestTarget = 1'000'000;
    if (const std::optional<DataNode> need = entry.Find("need")) product.need = need->AsInt(0, kLargestTarget);
    if (const std::optional<DataNode> own = entry.Find("own")) product.own = own->AsInt(0, kLargestTarget);
    // Checked once the cost type is known, so a topper, ball or arena priced in coins is reported
    // against its own entry.
    entry.Require(product.costType != CostType::coin || type == ItemType::car, "only a car skin can cost coins");
    // The other kinds leave spinnerObject unset, and ApplyAllMarketSpinners skips them for that
    // reason.
    if (type == ItemType::car) product.spinnerObject = ReadCarModel(entry["spinnerObject"], sharedCar);
    return product;
}

SpinnerMarketList ReadList(const DataNode& node, ItemType type, const DataNode& sharedCar) {
    SpinnerMarketList list;
    for (const DataNode& entry : node.Elements()) {
        SpinnerProduct product = ReadProduct(entry, type, sharedCar);
        // The product is not yet in the list, so it cannot clash with itself. Unique ids matter
        // because Find and IndexOf stop at the first match.
        entry.Require(!list.Find(product.storeID), "repeats the id \"" + product.storeID + "\"");
        list.products.push_back(std::move(product));
    }
    node.Require(!list.products.empty(), "must not be empty");
    return list;
}

}  // namespace

void SpinnerProduct::ApplyInitialData(DataManager& profile) const {
    profile.SetSpinnerSKUData(storeID);
}

// Cars do nothing here, as ApplyInitialData is the one that writes the spinner record.
void SpinnerProduct::ApplyInitialItemsData(DataManager& profile) const {
    switch (itemType) {
        case ItemType::topper: return profile.SetHatsSKUData(storeID);
        case ItemType::ball: return profile.SetBallSKUData(storeID);
        case ItemType::arena: return profile.SetArenaSKUData(storeID);
        case ItemType::car: return;
    }
}

// Refreshes the product from the profile and unlocks it if the target is met. With a need of 10, a
// locked product stays locked at 9 and opens at 10, which adds one to unlockedCount and records
// the unlock.
void SpinnerProduct::CheckLockedState(DataManager& profile, int& unlockedCount) {
    isLocked = IsLockedInProfile(profile, itemType, storeID);
    const std::optional<int> progress = Progress(profile, *this);
    // A challenge of no kind has nothing to measure, so it keeps the lock state that the profile
    // gave.
    if (!progress) return;
    own = *progress;
    // A product that is already open has its progress refreshed but is not counted or recorded
    // again.
    if (!isLocked) return;
    isLocked = own < need;
    if (isLocked) return;
    ++unlockedCount;
    RecordUnlock(profile, *this);
}

// More than a getter: it refreshes own and isLocked and may record an unlock in the profile. So
// merely showing a product whose target has been met opens it.
UIDisplay SpinnerProduct::GetUIDisplay(DataManager& profile) {
    UIDisplay display;
    isLocked = IsLockedInProfile(profile, itemType, storeID);
    switch (costType) {
        case CostType::free: display.infoString = "Free"; break;
        case CostType::rewarded:
            own = profile.GetSpinnerSKUData(storeID);
            // The text gives what is left, so own has to be read first: with a need of 5 and 2
            // watched, it says 3.
            display.infoString = fmt::format("Watch {0} times to unlock", need - own);
            display.isRewarded = true;
            break;
        case CostType::challenge:
            display.infoString = ChallengeText(challengeType, need);
            own = Progress(profile, *this).value_or(own);
            break;
        case CostType::coin:
            display.infoString = std::to_string(need);
            own = profile.GetSpinnerSKUData(storeID);
            display.isCoin = true;
            break;
        case CostType::premium:
            display.infoString = "Premium Car";
            own = profile.GetIsVIP() ? 1 : 0;
            display.isPremium = true;
            break;
    }
    // By now the switch has brought own up to date, which both the comparison and the record rely
    // on.
    if (isLocked) {
        isLocked = own < need;
        if (!isLocked) RecordUnlock(profile, *this);
    }
    // Replaces the text set above, which would otherwise ask for 0 more views.
    if (costType == CostType::rewarded && own == need) display.infoString = "Skin Unlocked";
    // The profile is asked again because RecordUnlock may have changed its answer since the start
    // of the method.
    display.openPanel = IsLockedInProfile(profile, itemType, storeID);
    display.icon = icon;
    display.sliderTextUI = fmt::format("{}/{}", own, need);
    // The casts keep the fraction: 2 of 5 gives 0.4, where integer division would give 0.
    display.sliderAmount = static_cast<float>(own) / static_cast<float>(need);
    return display;
}

// Returns copies of the models in list order, so later changes to them do not reach the products.
// Each product, with or without a model, also gets its initial record in the profile.
std::vector<CarModel> SpinnerMarketList::ApplyAllMarketSpinners(DataManager& profile) const {
    std::vector<CarModel> models;
    for (const SpinnerProduct& product : products) {
        if (product.spinnerObject) models.push_back(*product.spinnerObject);
        product.ApplyInitialData(profile);
    }
    return models;
}

void SpinnerMarketList::ApplyAllItems(DataManager& profile) const {
    for (const SpinnerProduct& product : products) product.ApplyInitialItemsData(profile);
}

// The result has three forms: nothing if no product opened in this pass, the icon of the newest
// unlocked car, or an empty string if that car is not in this list.
std::optional<std::string> SpinnerMarketList::CheckSkins(DataManager& profile) {
    int unlocked = 0;
    for (SpinnerProduct& product : products) product.CheckLockedState(profile, unlocked);
    if (unlocked == 0) return std::nullopt;

    // Read after the loop, so that the unlocks just recorded are already among the ids.
    const std::vector<std::string>& ids = profile.GetAllUnlockedSpinners();
    const SpinnerProduct* newest = ids.empty() ? nullptr : Find(ids.back());
    return newest ? newest->icon : std::string();
}

void SpinnerMarketList::CheckSeasonSkin(DataManager& profile) {
    // The count is needed for the call alone; the unlocks themselves reach the profile through
    // CheckLockedState.
    int unlocked = 0;
    for (SpinnerProduct& product : products) product.CheckLockedState(profile, unlocked);
}

// Adds one view and stores the new count, but does not unlock. That is left to the next
// CheckLockedState or GetUIDisplay, which compares the count with need. An unknown id changes
// nothing.
void SpinnerMarketList::SetRewardedVideoWatchedCount(DataManager& profile, std::string_view storeID) {
    const auto product = std::ranges::find(products, storeID, &SpinnerProduct::storeID);
    if (product == products.end()) return;
    ++product->own;
    profile.SetSpinnerSKUOwnData(storeID, product->own);
}

void SpinnerMarketList::SetInitialData() {
    for (SpinnerProduct& product : products) product.ResetOwn();
}

std::optional<int> SpinnerMarketList::IndexOf(std::string_view storeID) const {
    const auto product = std::ranges::find(products, storeID, &SpinnerProduct::storeID);
    if (product == products.end()) return std::nullopt;
    return static_cast<int>(product - products.begin());
}

const SpinnerProduct* SpinnerMarketList::Find(std::string_view storeID) const {
    const std::optional<int> index = IndexOf(storeID);
    // The pointer leads into the vector, so it must not be kept across anything that adds or
    // removes products.
    return index ? &products[*index] : nullptr;
}

SpinnerMarketList& MarketLists::Of(ItemType type) {
    switch (type) {
        case ItemType::topper: return hatsMarketList;
        case ItemType::ball: return ballMarketList;
        case ItemType::arena: return arenaMarketList;
        // Cars leave the switch and share the last return with values outside the enumeration.
        case ItemType::car: break;
    }
    return spinnerMarketList;
}

const SpinnerMarketList& MarketLists::Of(ItemType type) const {
    // Casting const away lets one switch serve both forms. It holds as long as the other Of merely
    // selects a list and changes nothing; the result is const again on return.
    return const_cast<MarketLists&>(*this).Of(type);
}

// The shared car data goes to all four reads, but ReadProduct uses it for cars alone. A fault in
// any list is raised through the node it belongs to.
MarketLists ReadMarketLists(const DataNode& store, const DataNode& sharedCar) {
    MarketLists lists{.spinnerMarketList = ReadList(store["cars"], ItemType::car, sharedCar),
                      .hatsMarketList = ReadList(store["toppers"], ItemType::topper, sharedCar),
                      .ballMarketList = ReadList(store["balls"], ItemType::ball, sharedCar),
                      .arenaMarketList = ReadList(store["arenas"], ItemType::arena, sharedCar)};
    // A store without the default skin is refused at loading, so code that looks kDefaultSkin up
    // later can count on finding it in the car list as read.
    store["cars"].Require(lists.spinnerMarketList.Find(SpinnerMarketList::kDefaultSkin) != nullptr,
                          std::string("must hold the default skin ") + SpinnerMarketList::kDefaultSkin);
    return lists;
}

}  // namespace korvalen::arcade
