/*
 * Plays an app store from a price list and a file of unconsumed transactions. InitiatePurchase
 * parks one product and asks for a confirmation; Answer then fails it, or saves a new transaction
 * and delivers it to the listener. A transaction leaves the file through Consume, and whatever is
 * left is delivered again by the next Initialize. Initialize has to come first, since it sets the
 * listener and loads the file.
 */
#include "platform/store/test_store.h"

#include <algorithm>
#include <random>

#include "base/data_node.h"
#include "base/log.h"
#include "base/text.h"

namespace korvalen {
namespace {

// Sixteen hex digits from two random numbers. The id must hold no space, because Load ends it at
// the first one.
std::string NewTransactionId() {
    std::random_device entropy;
    return fmt::format("test-{:08x}{:08x}", entropy(), entropy());
}

}  // namespace

TestStore::TestStore(const DataNode& priceList, Path transactionsFile) : _file(std::move(transactionsFile)) {
    for (const auto& [id, entry] : priceList["products"].Members()) {
        // 499 cents become a price of 4.99 and 4,990,000 micros. The micros are reckoned in 64
        // bits, because the highest price allowed here, 1,000,000 cents, would overflow 32.
        const int cents = entry["cents"].AsInt(0, 1'000'000);
        _priceList[id] = {
            .storeSpecificId = id,
            .isAvailable = true,
            .title = entry["title"].AsString(),
            .localizedPrice = fmt::format("{}{}.{:02}", priceList["symbol"].AsString(), cents / 100, cents % 100),
            .isoCurrencyCode = priceList["currency"].AsString(),
            .priceMicros = int64_t{cents} * 10'000};
    }
}

void TestStore::Initialize(const std::vector<ProductDefinition>& consumables, StoreListener& listener,
                           const Lifetime& listening) {
    _listener = &listener;
    _listening = Lifetime::Watcher(listening);
    try {
        Load();
    } catch (const FileError& error) {
        return listener.OnInitializeFailed(error.what());
    }

    _products.clear();
    for (const auto& [id, storeSpecificIds] : consumables) {
        // It stands in for the store of the phones that the game is made for.
        const auto ownId = storeSpecificIds.find(kGooglePlay);
        const auto listed = _priceList.find(ownId != storeSpecificIds.end() ? ownId->second : id);
        // A product that the price list lacks still gets its place, with isAvailable false, so
        // that the products match their definitions one for one.
        _products.push_back(listed != _priceList.end() ? listed->second : StoreProduct{});
        _products.back().id = id;
    }
    listener.OnInitialized(*this);
    // Walks a copy, because a delivery that completes is consumed, and that replaces _unconsumed
    // during the loop.
    for (const auto& [transactionID, productID] : Transactions(_unconsumed)) Deliver(transactionID, productID);
}

void TestStore::InitiatePurchase(const StoreProduct& product) {
    if (!_listening.IsAlive()) return;
    if (_awaited) return _listener->OnPurchaseFailed(product, "another purchase is under way");
    // Set before the event is raised, so that a subscriber may call Answer at once.
    _awaited = product;
    onConfirmationDue.Raise(product);
}

void TestStore::Answer(Outcome outcome) {
    // Emptied before the listener hears of it, so that the listener may start another purchase
    // from its callback.
    const std::optional<StoreProduct> product = std::exchange(_awaited, std::nullopt);
    if (!product || !_listening.IsAlive()) return;
    if (outcome != Outcome::Succeed) {
        return _listener->OnPurchaseFailed(*product, outcome == Outcome::Cancel ? "cancelled" : "payment declined");
    }

    const std::string transactionID = NewTransactionId();
    Transactions withNew = _unconsumed;
    withNew[transactionID] = product->id;
    try {
        // Saved before it is delivered: if the game is killed in between, the next start finds the
        // transaction in the file.
        Save(withNew);
    } catch (const FileError& error) {
        return _listener->OnPurchaseFailed(*product, error.what());
    }
    Deliver(transactionID, product->id);
}

void TestStore::Deliver(const std::string& transactionID, const std::string& productID) {
    const auto known = std::ranges::find(_products, productID, &StoreProduct::id);
    // An old transaction may name a product that is no longer defined; the listener then gets one
    // with nothing but the id.
    const StoreProduct product = known != _products.end() ? *known : StoreProduct{.id = productID};
    if (_listener->ProcessPurchase(product, transactionID) == StoreListener::Result::Complete) Consume(transactionID);
}

// If the save fails, the transaction stays in memory and in the file alike.
void TestStore::Consume(const std::string& transactionID) {
    Transactions rest = _unconsumed;
    rest.erase(transactionID);
    try {
        Save(rest);
    } catch (const FileError& error) {
        log::Warning("The transaction {} will be delivered again: {}", transactionID, error.what());
    }
}

// A line of the file is a transaction's id, a space and a product's id.
void TestStore::Load() {
    _unconsumed.clear();
    // A file that is not there yet counts as empty.
    for (const std::string& line : NonEmptyLines(ReadFile(_file).value_or(""))) {
        const size_t space = line.find(' ');
        if (space != std::string::npos) _unconsumed[line.substr(0, space)] = line.substr(space + 1);
    }
}

void TestStore::Save(const Transactions& transactions) {
    std::string text;
    for (const auto& [transactionID, productID] : transactions)
        text += fmt::format("{} {}\n", transactionID, productID);
    WriteFileAtomically(_file, text);
    // Only after the write, which may throw, so that memory never runs ahead of the file.
    _unconsumed = transactions;
}

}  // namespace korvalen
