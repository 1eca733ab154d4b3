#pragma once

#include <optional>

#include "base/event.h"
#include "base/files.h"
#include "platform/store/app_store.h"

namespace korvalen {

class DataNode;

// An app store on this machine, which takes no money: the player chooses how each purchase ends. Like a real one, it
// remembers a transaction, in a file, until the game has consumed it.
class TestStore final : public AppStore {
public:
    enum class Outcome { Succeed, Cancel, Fail };

    // Throws DataError for a bad price list.
    TestStore(const DataNode& priceList, Path transactionsFile);

    std::string Name() const override { return "TestStore"; }
    void Initialize(const std::vector<ProductDefinition>& consumables, StoreListener& listener,
                    const Lifetime& listening) override;
    const std::vector<StoreProduct>& Products() const override { return _products; }
    void InitiatePurchase(const StoreProduct& product) override;
    void Consume(const std::string& transactionID) override;

    // Ends the purchase that awaits its confirmation, if one does.
    void Answer(Outcome outcome);

    // Time to show the confirmation sheet.
    Event<const StoreProduct&> onConfirmationDue;

private:
    using Transactions = std::map<std::string, std::string>;  // product ids by transaction id

    void Deliver(const std::string& transactionID, const std::string& productID);
    void Load();
    void Save(const Transactions& transactions);

    std::map<std::string, StoreProduct> _priceList;  // by store-specific id
    Path _file;
    std::vector<StoreProduct> _products;
    Transactions _unconsumed;
    std::optional<StoreProduct> _awaited;
    StoreListener* _listener = nullptr;
    Lifetime::Watcher _listening;
};

}  // namespace korvalen
