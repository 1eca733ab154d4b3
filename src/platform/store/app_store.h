#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/lifetime.h"

namespace korvalen {

class AppStore;

inline constexpr const char* kAppleAppStore = "AppleAppStore";
inline constexpr const char* kGooglePlay = "GooglePlay";

// A consumable that the game would like to sell.
struct ProductDefinition {
    std::string id;
    std::map<std::string, std::string> storeSpecificIds;  // by the store's name
};

// The same, as the store sells it.
struct StoreProduct {
    std::string id;
    std::string storeSpecificId;
    bool isAvailable = false;
    std::string title;
    std::string localizedPrice;
    std::string isoCurrencyCode;
    int64_t priceMicros = 0;  // millionths of the currency's unit
};

// Hears from the store, on the main thread, possibly from within the call that it answers.
class StoreListener {
public:
    // A pending transaction is delivered again at every start until it has been consumed.
    enum class Result { Complete, Pending };

    virtual void OnInitialized(AppStore& controller) = 0;
    virtual void OnInitializeFailed(const std::string& reason) = 0;
    virtual Result ProcessPurchase(const StoreProduct& product, const std::string& transactionID) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, const std::string& reason) = 0;

protected:
    ~StoreListener() = default;
};

// Where the player pays money; a service of the scene.
class AppStore {
public:
    virtual std::string Name() const = 0;

    // The listener hears nothing once its lifetime has ended.
    virtual void Initialize(const std::vector<ProductDefinition>& consumables, StoreListener& listener,
                            const Lifetime& listening) = 0;

    // In the order of their definitions.
    virtual const std::vector<StoreProduct>& Products() const = 0;

    virtual void InitiatePurchase(const StoreProduct& product) = 0;
    virtual void Consume(const std::string& transactionID) = 0;

    // False from a store that has no such thing.
    // NOLINTNEXTLINE(performance-unnecessary-value-param): a sink
    virtual bool RestoreTransactions(std::function<void(bool result)> /*onDone*/) { return false; }

protected:
    ~AppStore() = default;
};

}  // namespace korvalen
