#pragma once

#include "base/event.h"
#include "engine/scene/singleton.h"
#include "platform/store/app_store.h"

namespace korvalen {

struct InappProduct;

// Sells the gem packs through the app store. A transaction is credited once, however often the store delivers it, and
// is consumed only when the server has the gems.
//
// It needs the AppStore, SavedSettings and Economy services and those of economy_hooks.h.
class PurchaseManager final : public Singleton<PurchaseManager>, public StoreListener, public IManager {
public:
    // Only once the account's totals are loaded: an unfinished purchase of an earlier run is delivered at once.
    void Init() override;
    bool IsInitialized() const { return _controller != nullptr; }

    void BuyProductID(const std::string& id);
    void RestorePurchases();

    void OnInitialized(AppStore& controller) override;
    void OnInitializeFailed(const std::string& reason) override;
    Result ProcessPurchase(const StoreProduct& product, const std::string& transactionID) override;
    void OnPurchaseFailed(const StoreProduct& product, const std::string& reason) override;
    void OnDeferred(const StoreProduct& product);

    static void Log(const std::string& message);

    bool ready = false;  // the store has been asked; it need not have answered

    // For each pack that the store sells, with its price in the player's currency.
    Event<const InappProduct&, const std::string&> onProductOffered;

private:
    void Update() override;
    void InitializePurchasing();
    const InappProduct* FindPack(const std::string& id) const;

    // False when the transaction has been credited before.
    bool Credit(const std::string& transactionID, int gems);

    AppStore* _controller = nullptr;
    std::vector<std::string> _unconsumed;
};

}  // namespace korvalen
