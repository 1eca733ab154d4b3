#pragma once

#include <optional>
#include <string>
#include <vector>

#include "arcade/match/match_content.h"

namespace korvalen {

class DataManager;
}  // namespace korvalen

namespace korvalen::arcade {

enum class ItemType { car, topper, ball, arena };
enum class SpinnerType { balance, attack, defense };
enum class CostType { free, rewarded, challenge, coin, premium };
enum class ChallengeType { none, kill, win, attempt, rank, season };

// What a store cell or the menu's locked-skin panel shows of an item.
struct UIDisplay {
    std::string infoString;  // what unlocks it
    float sliderAmount = 0;  // progress, from 0 to 1; not a number for a target of 0
    std::string sliderTextUI = " ";
    std::string icon;       // empty for none
    bool openPanel = true;  // locked
    bool isRewarded = false;
    bool isCoin = false;
    bool isPremium = false;
};

// One item of the skins store: a car skin, a topper, a ball or an arena field. The profile keeps its lock, its progress
// and whether the player has looked at it since it unlocked.
struct SpinnerProduct {
    std::string storeID;
    std::string icon;  // a picture (.svg), or a model (.json) to photograph
    ItemType itemType = ItemType::car;
    SpinnerType spinnerType = SpinnerType::balance;
    CostType costType = CostType::free;
    ChallengeType challengeType = ChallengeType::none;
    bool isLocked = true;
    std::optional<CarModel> spinnerObject;  // car skins only
    int need = 0;
    int own = 0;

    void ApplyInitialData(DataManager& profile) const;
    void ApplyInitialItemsData(DataManager& profile) const;

    // Opens the lock once the progress has met the target, and then counts it and records it in the profile.
    void CheckLockedState(DataManager& profile, int& unlockedCount);
    UIDisplay GetUIDisplay(DataManager& profile);
    void ResetOwn() { own = 0; }
};

// One of the four lists of the skins store, from arcade/store.json.
struct SpinnerMarketList {
    static constexpr char kDefaultSkin[] = "sku_Spinner_Rocket_01";

    std::vector<SpinnerProduct> products;

    // Seeds a locked record in the profile for every car skin that has none, and gives their models.
    std::vector<CarModel> ApplyAllMarketSpinners(DataManager& profile) const;

    // The same for toppers, balls and arenas.
    void ApplyAllItems(DataManager& profile) const;

    // The icon of the newest skin of the unlocked list, when any item has unlocked now.
    std::optional<std::string> CheckSkins(DataManager& profile);
    void CheckSeasonSkin(DataManager& profile);

    void SetRewardedVideoWatchedCount(DataManager& profile, std::string_view storeID);
    void SetInitialData();
    void BuyProduct(std::string_view) {}

    // Where the product with this id stands; none when it has no place.
    std::optional<int> IndexOf(std::string_view storeID) const;
    const SpinnerProduct* Find(std::string_view storeID) const;
};

// The four lists, which the game manager holds.
struct MarketLists {
    SpinnerMarketList spinnerMarketList, hatsMarketList, ballMarketList, arenaMarketList;

    SpinnerMarketList& Of(ItemType type);
    const SpinnerMarketList& Of(ItemType type) const;
};

// `sharedCar` holds what a car skin's own model leaves out.
MarketLists ReadMarketLists(const DataNode& store, const DataNode& sharedCar);

}  // namespace korvalen::arcade
