/*
 * Declares a stateless component whose overrides are grouped by the interface they serve: account,
 * analytics, messages and match chests. Callers hold one of those interfaces, so a change of
 * signature here has to start in the interface.
 */
#pragma once

#include "engine/scene/component.h"
#include "frontend/results/match_chests.h"
#include "profile/economy/economy_hooks.h"

namespace korvalen {

// Joins the cards, the chests and the store to the online services, the menu and the results screen. It provides all
// four of its interfaces as services.
class EconomyLink final : public Component,
                          public PlayerAccount,
                          public EconomyAnalytics,
                          public PlayerMessages,
                          public MatchChests {
public:
    // These are const because they only query; no total is stored in this object.
    int GetTotalCoin() const override;
    int GetTotalGem() const override;
    int GetChestOpenCount() const override;
    int GetChestEarnedCount() const override;
    void UpdateTotalCoin(int coin) override;
    void UpdateTotalGem(int gem) override;
    void UpdateChestOpenCount(int chestOpen) override;
    void PayOwedGrants() override;
    bool HasPaidGrant(const std::string& grant) const override;

    void LogChestEvent(const std::string& chestID) override;
    void LogNewCarUnlock(const std::string& carID) override;
    void LogCarUpgrade(const std::string& carID) override;
    void LogInGameExchange(const std::string& offerID) override;
    void LogGemSale(const Sale& sale) override;

    void ShowNotificationMessage(const std::string& message) override;
    void ScheduleCustom(const std::string& message, DateTime date) override;
    bool CanOpen(const std::string& cantOpenMessage) override;

    void CountGoals(int goals) override;
    // A line comes back even when no chest was given, so the caller has to look at isGranted.
    MatchRewards::Line AwardChest() override;

private:
    // Private, since these are run through Component and not by users of the interfaces.
    void Awake() override;
    void Start() override;
};

}  // namespace korvalen
