#include "profile/store/purchase_manager.h"

#include <algorithm>

#include "base/log.h"
#include "engine/host/saved_settings.h"
#include "engine/scene/scene.h"
#include "profile/data/data_manager.h"
#include "profile/economy/economy.h"
#include "profile/economy/economy_hooks.h"

namespace korvalen {
namespace {

// Under this and a transaction's id stands kCredited once its gems are the back end's. Earlier versions noted there
// the gem total that crediting it led to, before they sent it.
constexpr const char* kTransactionKey = "Korvalen_Transaction_";
constexpr const char* kCredited = "credited";

// The profile owes a transaction's gems under this and its id.
constexpr const char* kGrantPrefix = "purchase ";

constexpr int64_t kMicrosPerCent = 10'000;

bool GrantsGems(std::string_view productID) {
    return productID.substr(0, productID.find('_')) == "gem";
}

}  // namespace

void PurchaseManager::Init() {
    ready = IsInitialized();
    InitializePurchasing();
}

void PurchaseManager::InitializePurchasing() {
    if (IsInitialized()) return;
    std::vector<ProductDefinition> consumables;
    for (const InappProduct& pack : GetScene().Services().Get<const Economy>().productList.products) {
        consumables.push_back({pack.definitionID, {{kAppleAppStore, pack.iosID}, {kGooglePlay, pack.androidID}}});
    }
    ready = true;
    log::Debug("Initializing the store");
    GetScene().Services().Get<AppStore>().Initialize(consumables, *this, *this);
}

void PurchaseManager::OnInitialized(AppStore& controller) {
    log::Debug("The store is initialized");
    _controller = &controller;
    for (const StoreProduct& product : controller.Products()) {
        if (const InappProduct* pack = FindPack(product.id)) onProductOffered.Raise(*pack, product.localizedPrice);
    }
}

void PurchaseManager::OnInitializeFailed(const std::string& reason) {
    log::Debug("The store failed to initialize: {}", reason);
}

const InappProduct* PurchaseManager::FindPack(const std::string& id) const {
    return GetScene().Services().Get<const Economy>().productList.GetProduct(id);
}

void PurchaseManager::BuyProductID(const std::string& id) {
    if (!IsInitialized()) {
        log::Debug("The purchase of {} failed to start because of a broken initialization; initializing again", id);
        return InitializePurchasing();
    }
    const std::vector<StoreProduct>& products = _controller->Products();
    const auto product = std::ranges::find(products, id, &StoreProduct::id);
    if (product == products.end() || !product->isAvailable) {
        return log::Debug("{} either is not found or is not available for purchase", id);
    }
    log::Debug("Purchasing {}", id);
    _controller->InitiatePurchase(*product);
}

StoreListener::Result PurchaseManager::ProcessPurchase(const StoreProduct& product, const std::string& transactionID) {
    if (!GrantsGems(product.id)) return Result::Complete;
    const InappProduct* pack = FindPack(product.id);
    if (!pack) {
        // It has been paid for, so it is left for a version of the game that knows it.
        log::Error("The purchased product {} is not listed", product.id);
        return Result::Pending;
    }

    if (Credit(transactionID, pack->amount)) {
        GetScene().Services().Get<PlayerMessages>().ShowNotificationMessage("Purchase completed");
        Log("gem ---> : " + std::to_string(pack->amount));
        GetScene().Services().Get<EconomyAnalytics>().LogGemSale(
            {product.isoCurrencyCode, static_cast<int>(product.priceMicros / kMicrosPerCent), product.storeSpecificId,
             transactionID, static_cast<double>(product.priceMicros) / 1e6});
    }
    _unconsumed.push_back(transactionID);
    return Result::Pending;
}

// The transaction is credited in the profile's save that owes its gems, which the back end's journal then takes once,
// so a kill at any point neither loses them nor credits them twice.
bool PurchaseManager::Credit(const std::string& transactionID, int gems) {
    auto& settings = GetScene().Services().Get<SavedSettings>();
    auto& account = GetScene().Services().Get<PlayerAccount>();
    DataManager& profile = *DataManager::Instance();
    const std::string key = kTransactionKey + transactionID;
    const std::string noted = settings.GetString(key);
    const std::string grant = kGrantPrefix + transactionID;

    // A run of an earlier version that ended between its two notes left a total, which tells whether it sent the gems.
    const bool isEarlierUnsent = !noted.empty() && noted != kCredited && noted != std::to_string(account.GetTotalGem());
    const bool isNew = noted.empty() && !profile.OwesGrant(grant) && !account.HasPaidGrant(grant);
    if (isEarlierUnsent) account.AddGems(gems);
    if (isNew) profile.AddOwedGrant({grant, 0, gems, "store " + transactionID});
    account.PayOwedGrants();
    settings.SetString(key, kCredited);
    return isNew || isEarlierUnsent;
}

void PurchaseManager::Update() {
    if (_unconsumed.empty() || !IsInitialized()) return;
    const bool hasServerAnswered =
        DataManager::Instance()->GetTotalGem() == GetScene().Services().Get<PlayerAccount>().GetTotalGem();
    if (!hasServerAnswered) return;
    for (const std::string& transactionID : std::exchange(_unconsumed, {})) _controller->Consume(transactionID);
}

void PurchaseManager::OnPurchaseFailed(const StoreProduct& product, const std::string& reason) {
    log::Debug("The purchase of {} failed: {}", product.id, reason);
}

void PurchaseManager::OnDeferred(const StoreProduct& product) {
    log::Debug("The purchase of {} is deferred", product.id);
}

void PurchaseManager::RestorePurchases() {
    if (!IsInitialized()) return log::Debug("Purchases cannot be restored before the store is initialized");
    log::Debug("Restoring purchases from {}", _controller->Name());
    const bool isSupported = _controller->RestoreTransactions([](bool result) {
        if (result) Log("restore ---> result : True");
    });
    if (!isSupported) log::Debug("Restoring purchases is not supported on {}", _controller->Name());
}

void PurchaseManager::Log(const std::string& message) {
    log::Debug("<color=yellow>[Inapp]</color> {}", message);
}

}  // namespace korvalen
