#include "arcade/store/spinner_market_list.h"

namespace korvalen::arcade {

void SpinnerProduct::ApplyInitialData(DataManager& /*profile*/) const {}
void SpinnerProduct::ApplyInitialItemsData(DataManager& /*profile*/) const {}
void SpinnerProduct::CheckLockedState(DataManager& /*profile*/, int& /*unlockedCount*/) {}
UIDisplay SpinnerProduct::GetUIDisplay(DataManager& /*profile*/) {
    return {};
}

std::vector<CarModel> SpinnerMarketList::ApplyAllMarketSpinners(DataManager& /*profile*/) const {
    return {};
}
void SpinnerMarketList::ApplyAllItems(DataManager& /*profile*/) const {}
std::optional<std::string> SpinnerMarketList::CheckSkins(DataManager& /*profile*/) {
    return {};
}
void SpinnerMarketList::CheckSeasonSkin(DataManager& /*profile*/) {}
void SpinnerMarketList::SetRewardedVideoWatchedCount(DataManager& /*profile*/, std::string_view /*storeID*/) {}
void SpinnerMarketList::SetInitialData() {}
std::optional<int> SpinnerMarketList::IndexOf(std::string_view /*storeID*/) const {
    return {};
}
const SpinnerProduct* SpinnerMarketList::Find(std::string_view /*storeID*/) const {
    return nullptr;
}
SpinnerMarketList& MarketLists::Of(ItemType /*type*/) {
    return spinnerMarketList;
}
const SpinnerMarketList& MarketLists::Of(ItemType /*type*/) const {
    return spinnerMarketList;
}
MarketLists ReadMarketLists(const DataNode& /*store*/, const DataNode& /*sharedCar*/) {
    return {};
}

}  // namespace korvalen::arcade
