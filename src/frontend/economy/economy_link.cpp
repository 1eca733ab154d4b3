/*
 * Forwards calls made through four interfaces to the singleton managers behind them: backend,
 * analytics, menu, settings, notifications and loot. Balances and counts are read from
 * BackendManager at each call, so nothing is cached here that could go stale. Awake registers the
 * component as a service, and Start hooks the chest reminders to the notification manager. Match
 * results take a separate path: CountGoals and AwardChest go to LootManager, and AwardChest turns
 * the answer into a line for the results screen.
 */
#include "frontend/economy/economy_link.h"

#include "engine/scene/scene.h"
#include "frontend/match_settings/orvo_settings_manager.h"
#include "frontend/menu/orvo_menu_manager.h"
#include "profile/economy/economy.h"
#include "profile/loot/loot_manager.h"
#include "services/analytics/analytic_manager.h"
#include "services/backend/backend_manager.h"
#include "services/notifications/local_notification_manager.h"

namespace korvalen {

// The same object is registered under four types, so code that asks for one of them depends on
// that interface alone.
void EconomyLink::Awake() {
    ServiceRegistry& services = GetScene().Services();
    services.Provide<PlayerAccount>(*this);
    services.Provide<EconomyAnalytics>(*this);
    services.Provide<PlayerMessages>(*this);
    services.Provide<MatchChests>(*this);
}

void EconomyLink::Start() {
    // The loot manager is looked up when the event fires, not when the subscription is made.
    LocalNotificationManager::Instance()->onRemindersDue.Subscribe(
        *this, [] { LootManager::Instance()->ScheduleLocalNotificationsForAllChestSlots(); });
}

int EconomyLink::GetTotalCoin() const {
    return BackendManager::Instance()->GetTotalCoin();
}

int EconomyLink::GetTotalGem() const {
    return BackendManager::Instance()->GetTotalGem();
}

int EconomyLink::GetChestOpenCount() const {
    return BackendManager::Instance()->GetChestOpenCount();
}

int EconomyLink::GetChestEarnedCount() const {
    return BackendManager::Instance()->GetChestEarnedCount();
}

void EconomyLink::UpdateTotalCoin(int coin) {
    BackendManager::Instance()->UpdateTotalCoin(coin);
}

void EconomyLink::UpdateTotalGem(int gem) {
    BackendManager::Instance()->UpdateTotalGem(gem);
}

void EconomyLink::UpdateChestOpenCount(int chestOpen) {
    BackendManager::Instance()->UpdateChestOpenCount(chestOpen);
}

void EconomyLink::PayOwedGrants() {
    BackendManager::Instance()->PayOwedGrants();
}

bool EconomyLink::HasPaidGrant(const std::string& grant) const {
    return BackendManager::Instance()->HasPaidGrant(grant);
}

void EconomyLink::LogChestEvent(const std::string& chestID) {
    AnalyticManager::Instance()->LogChestEvent(chestID);
}

void EconomyLink::LogNewCarUnlock(const std::string& carID) {
    AnalyticManager::Instance()->LogNewCarUnlock(carID);
}

void EconomyLink::LogCarUpgrade(const std::string& carID) {
    AnalyticManager::Instance()->LogCarUpgrade(carID);
}

void EconomyLink::LogInGameExchange(const std::string& offerID) {
    AnalyticManager::Instance()->LogInGameExchange(offerID);
}

void EconomyLink::LogGemSale(const Sale& sale) {
    // The words "gems" and "store" are fixed, so whatever tells one sale from another has to come
    // from the Sale.
    AnalyticManager::Instance()->LogInAppTransactionEvent(sale.currency, sale.cents, "gems", sale.itemID, "store",
                                                          sale.transactionID, sale.price);
}

void EconomyLink::ShowNotificationMessage(const std::string& message) {
    OrvoMenuManager::Instance()->ShowNotificationMessage(message);
}

void EconomyLink::ScheduleCustom(const std::string& message, DateTime date) {
    LocalNotificationManager::Instance()->ScheduleCustom(message, date);
}

bool EconomyLink::CanOpen(const std::string& cantOpenMessage) {
    return OrvoSettingsManager::Instance()->CanOpen(cantOpenMessage);
}

void EconomyLink::CountGoals(int goals) {
    LootManager& loot = *LootManager::Instance();
    // Goals that arrive before the loot manager is ready are dropped, not queued, and goalChest is
    // not touched until then.
    if (loot.ready) loot.goalChest->UpdateGoal(goals);
}

// CheckChestSlot gives the ID of the chest earned, and a lookup that finds no chest for it means
// that no slot took one. The line then borrows the small chest's icon and is marked as not
// granted, so kSmallChestId has to be in the chest list.
MatchRewards::Line EconomyLink::AwardChest() {
    LootManager& loot = *LootManager::Instance();
    const ChestList& kinds = loot.GetEconomy().chestList;
    if (const Chest* earned = kinds.GetChest(loot.CheckChestSlot())) return {earned->icon, earned->GetDisplayText()};
    return {kinds.GetChest(kSmallChestId)->icon, "No slot available", /*isGranted=*/false};
}

}  // namespace korvalen
