#pragma once

#include <string>

#include "base/date_time.h"

// What the cards, the chests and the store need of the layers above them. Each is a service of the scene.
namespace korvalen {

// The totals that the back end keeps. They change at once, while the profile's coins and gems wait for the server's
// answer, so every price is checked against these.
class PlayerAccount {
public:
    virtual int GetTotalCoin() const = 0;
    virtual int GetTotalGem() const = 0;
    virtual int GetChestOpenCount() const = 0;
    virtual int GetChestEarnedCount() const = 0;

    // A change is on disk when the call returns. The count is also written to the profile.
    virtual void UpdateTotalCoin(int coin) = 0;
    virtual void UpdateTotalGem(int gem) = 0;
    virtual void UpdateChestOpenCount(int chestOpen) = 0;

    // Sends what the profile owes (DataManager::AddOwedGrant) as new totals, each grant once, and clears it from the
    // profile. A grant of an earlier run is paid at the next login; one of this run waits for the first.
    virtual void PayOwedGrants() = 0;
    virtual bool HasPaidGrant(const std::string& grant) const = 0;

    void AddCoins(int amount) { UpdateTotalCoin(GetTotalCoin() + amount); }
    void AddGems(int amount) { UpdateTotalGem(GetTotalGem() + amount); }

protected:
    ~PlayerAccount() = default;
};

class EconomyAnalytics {
public:
    struct Sale {
        std::string currency;
        int cents = 0;
        std::string itemID;
        std::string transactionID;
        double price = 0;
    };

    virtual void LogChestEvent(const std::string& chestID) = 0;
    virtual void LogNewCarUnlock(const std::string& carID) = 0;
    virtual void LogCarUpgrade(const std::string& carID) = 0;
    virtual void LogInGameExchange(const std::string& offerID) = 0;
    virtual void LogGemSale(const Sale& sale) = 0;

protected:
    ~EconomyAnalytics() = default;
};

class PlayerMessages {
public:
    virtual void ShowNotificationMessage(const std::string& message) = 0;

    // A notification for when the game is in the background.
    virtual void ScheduleCustom(const std::string& message, DateTime date) = 0;

    // False, with the message as a toast, while the player has told their party that they are ready.
    virtual bool CanOpen(const std::string& cantOpenMessage) = 0;

protected:
    ~PlayerMessages() = default;
};

// How an attempt to spend gems ended. Nothing has changed unless it is Done.
enum class Payment { Done, TooFewGems, Refused };

}  // namespace korvalen
