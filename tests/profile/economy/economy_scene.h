#pragma once

#include "profile/economy/economy.h"
#include "profile/economy/economy_hooks.h"
#include "profile/loot/loot_manager.h"
#include "profile/profile_scene.h"

namespace korvalen {

// Everything above the economy. Its server answers only when told to, so the profile's coins and gems lag.
struct FakeOutside final : PlayerAccount, EconomyAnalytics, PlayerMessages {
    int coins = 100;
    int gems = 50;
    bool isReadyInParty = false;
    std::function<void()> afterTotalsChange = [] {};
    std::vector<std::string> paidGrants;
    std::vector<std::string> toasts;
    std::vector<std::string> events;
    std::vector<std::pair<std::string, DateTime>> reminders;

    static DataManager& Profile() { return *DataManager::Instance(); }
    // Until this runs the profile still shows its old totals, which is how a test plays a slow
    // back end.
    void AnswerFromServer() const {
        Profile().SetCoinCount(coins);
        Profile().SetTotalGem(gems);
    }

    int GetTotalCoin() const override { return coins; }
    int GetTotalGem() const override { return gems; }
    int GetChestOpenCount() const override { return Profile().GetTotalChestOpened(); }
    int GetChestEarnedCount() const override { return Profile().GetTotalChestEarned(); }
    void UpdateTotalCoin(int coin) override {
        coins = coin;
        afterTotalsChange();
    }
    void UpdateTotalGem(int gem) override {
        gems = gem;
        afterTotalsChange();
    }
    void UpdateChestOpenCount(int count) override { Profile().SetTotalChestOpened(count); }
    // Pays by grant ID, so a grant met again after an interruption is taken off the list without
    // being paid twice.
    void PayOwedGrants() override {
        // Works on a copy, because the loop removes grants from the profile as it goes.
        const std::vector<OwedGrant> owed = Profile().GetOwedGrants();
        for (const OwedGrant& grant : owed) {
            if (std::ranges::count(paidGrants, grant.ID) == 0) {
                paidGrants.push_back(grant.ID);
                coins += grant.coin;
                gems += grant.gem - grant.price;
                if (grant.opensChest) Profile().SetTotalChestOpened(Profile().GetTotalChestOpened() + 1);
                // Called while the grant is still owed in the profile. A hook can therefore
                // inspect that state, or throw to leave the grant paid here but not yet removed
                // there.
                afterTotalsChange();
            }
            Profile().RemoveOwedGrant(grant.ID);
        }
    }
    bool HasPaidGrant(const std::string& grant) const override { return std::ranges::count(paidGrants, grant) > 0; }

    void LogChestEvent(const std::string& id) override { events.push_back("chest " + id); }
    void LogNewCarUnlock(const std::string& id) override { events.push_back("new " + id); }
    void LogCarUpgrade(const std::string& id) override { events.push_back("upgrade " + id); }
    void LogInGameExchange(const std::string& id) override { events.push_back("exchange " + id); }
    void LogGemSale(const Sale& sale) override {
        events.push_back("sale " + sale.itemID + " " + std::to_string(sale.cents) + " " + sale.currency);
    }

    void ShowNotificationMessage(const std::string& message) override { toasts.push_back(message); }
    void ScheduleCustom(const std::string& message, DateTime date) override { reminders.emplace_back(message, date); }
    bool CanOpen(const std::string& message) override {
        if (isReadyInParty) toasts.push_back(message);
        return !isReadyInParty;
    }
};

// A new player with the shipped chests, prices and offers.
struct EconomyScene : ProfileScene {
    Economy economy = Economy::Load(assets, catalogue);
    FakeOutside outside;
    LootManager& chests = scene.Root().AddChild("LootManager").Add<LootManager>();

    EconomyScene() {
        scene.Services().Provide<const Economy>(economy);
        scene.Services().Provide<PlayerAccount>(outside);
        scene.Services().Provide<EconomyAnalytics>(outside);
        scene.Services().Provide<PlayerMessages>(outside);
        chests.Init();
    }
    // The economy and the fake are destroyed before the base destructor runs, so the scene has to
    // be emptied here, while the services its components use still exist.
    ~EconomyScene() { scene.Clear(); }

    PlayerData Saved() const { return DataManager::GetPersistendData(profile.filePath).value(); }

    // Moves the clock in one jump and then runs a single frame; with 0 it just gives the
    // components a frame to react.
    void PassMinutes(double minutes) {
        clock.Advance(minutes * 60);
        scene.Tick(kFrameSeconds);
    }
};

}  // namespace korvalen
