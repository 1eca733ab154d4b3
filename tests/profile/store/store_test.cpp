/*
 * Covers the two ways of spending in the store: exchanging gems for coins or chests, and buying
 * gem packs through the platform's store. The exchange tests check that a refusal costs nothing
 * and that price and goods are owed in one save. The purchase tests replay restarts over the same
 * folder, since a purchase must be credited once and stay pending until the server's totals have
 * caught up.
 */
#include <gmock/gmock.h>

#include "engine/host/saved_settings.h"
#include "platform/store/test_store.h"
#include "profile/economy/economy_scene.h"
#include "profile/store/exchange.h"
#include "profile/store/purchase_manager.h"

namespace korvalen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Convert = ConvertableProduct::Convert;
using enum TestStore::Outcome;

struct ExchangeTest : testing::Test, EconomyScene {};

TEST_F(ExchangeTest, TakesGemsForAsLongAsThereAreEnough) {
    const ConvertableProduct coins{.ID = "coins", .costAmount = 20, .convertedAmount = 1000};
    // The chest's ID stands between the question marks of the offer's ID.
    const ConvertableProduct chest{.ID = "offer?small_chest?x", .costAmount = 30, .convert = Convert::chest};
    EXPECT_EQ(Exchange(scene, coins), Payment::Done);
    EXPECT_EQ(outside.coins, 1100);
    EXPECT_EQ(Exchange(scene, chest), Payment::Done);
    // The 50 gems went on 20 for coins and 30 for the chest, so the same offer that worked before
    // now fails.
    EXPECT_EQ(Exchange(scene, coins), Payment::TooFewGems);
    EXPECT_EQ(outside.gems, 0);
    EXPECT_THAT(outside.events,
                ElementsAre("exchange coins", "exchange offer?small_chest?x", "chest small_chest", "new car_01"));
}

TEST_F(ExchangeTest, TheGemsLeaveOnlyWithTheCoinsOwedInTheSameSave) {
    int checks = 0;
    outside.afterTotalsChange = [&] {
        const PlayerData saved = Saved();
        ASSERT_THAT(saved.owedGrants, testing::SizeIs(1));
        // Goods and price travel in one grant, so neither can be settled without the other.
        EXPECT_EQ(std::tie(saved.owedGrants[0].coin, saved.owedGrants[0].price), std::tuple(1000, 20));
        ++checks;
    };
    EXPECT_EQ(Exchange(scene, {.ID = "coins", .costAmount = 20, .convertedAmount = 1000}), Payment::Done);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(std::tie(outside.gems, outside.coins), std::tuple(30, 1100));
    EXPECT_THAT(Saved().owedGrants, IsEmpty());
}

TEST_F(ExchangeTest, RefusesBeforeItCharges) {
    // In turn: gems sold for gems, nothing given in return, an unknown chest, a chest ID without
    // the offer part before it, and an offer that costs no gems.
    for (const ConvertableProduct& offer : {
             ConvertableProduct{.ID = "gems", .costAmount = 1, .convert = Convert::gem, .convertedAmount = 5},
             {.ID = "no coins", .costAmount = 1},
             {.ID = "offer?tin_chest", .costAmount = 1, .convert = Convert::chest},
             {.ID = "small_chest", .costAmount = 1, .convert = Convert::chest},
             {.ID = "free", .cost = ConvertableProduct::Cost::free, .convertedAmount = 5},
         }) {
        EXPECT_EQ(Exchange(scene, offer), Payment::Refused) << offer.ID;
    }
    outside.isReadyInParty = true;
    EXPECT_EQ(Exchange(scene, *economy.ingameProducts.GetProduct("coins_small")), Payment::Refused);
    // The single toast comes from the party check; the five refusals above stay silent.
    EXPECT_THAT(outside.toasts, ElementsAre("Not available while you are ready in a team"));
    EXPECT_EQ(outside.gems, 50);
}

struct PurchaseTest : testing::Test, EconomyScene {
    // Optional, so that Restart can replace each object in place while the files behind it stay.
    std::optional<SavedSettings> settings;
    std::optional<TestStore> store;

    PurchaseTest() { Restart(); }

    // Plays a new start of the game: settings and store are opened again from the same folder, so
    // what was written before is found again. The old manager goes first, because replacing the
    // optionals destroys the objects it was using.
    void Restart() {
        if (PurchaseManager::Instance()) PurchaseManager::Instance()->Object().Destroy();
        scene.Services().Provide<SavedSettings>(settings.emplace(folder / "settings"));
        scene.Services().Provide<AppStore>(
            store.emplace(assets.ReadData("economy/test_store.json"), folder / "pending"));
        scene.Root().AddChild("PurchaseManager").Add<PurchaseManager>().Init();
    }

    // The store holds the purchase until it is told how it ended, so both steps are needed for a
    // result.
    void Buy(const std::string& id, TestStore::Outcome outcome) {
        PurchaseManager::Instance()->BuyProductID(id);
        store->Answer(outcome);
    }

    bool IsConsumed() {
        // The manager needs a frame to notice the server's totals and finish a purchase.
        RunFrame();
        // A missing file counts as nothing pending, just like an empty one.
        return ReadFile(folder / "pending").value_or("").empty();
    }
};

TEST_F(PurchaseTest, CreditsOnceAndConsumesOnlyWhenTheServerHasTheGems) {
    Buy("gem_80", Succeed);
    EXPECT_FALSE(IsConsumed());
    Restart();
    // The restart sees the purchase still pending but doesn't credit it again, as the total of 50
    // + 80 = 130 and the single sale event confirm.
    EXPECT_FALSE(IsConsumed());
    outside.AnswerFromServer();
    EXPECT_TRUE(IsConsumed());
    EXPECT_EQ(outside.gems, 130);
    EXPECT_THAT(outside.events, ElementsAre("sale gems80 99 USD"));

    Buy("gem_80", Succeed);
    EXPECT_EQ(outside.gems, 210);
}

TEST_F(PurchaseTest, AnInterruptionWhileCreditingNeitherLosesNorDoubles) {
    for (const bool wereGemsSent : {false, true}) {
        const int before = outside.gems;
        // Throws after the fake has added the gems and noted the grant, but before the grant is
        // removed from the profile.
        outside.afterTotalsChange = [] { throw std::runtime_error("the process dies"); };
        EXPECT_ANY_THROW(Buy("gem_80", Succeed));
        outside.afterTotalsChange = [] {};
        // Undoes the payment, as if it had never reached the server, so the restart has to pay. In
        // the other round the payment stands, and the restart must recognise the grant by its ID.
        // Either way the total rises by 80 once.
        if (!wereGemsSent) {
            outside.gems = before;
            outside.paidGrants.clear();
        }
        Restart();
        EXPECT_EQ(outside.gems, before + 80);
    }
}

TEST_F(PurchaseTest, GrantsNothingForAnythingButACompletedGemPack) {
    economy.productList.products.push_back({.definitionID = "gems_80", .androidID = "gems80", .amount = 80});
    economy.productList.products.push_back({.definitionID = "gem_unsold", .androidID = "unsold", .amount = 80});
    // Starts a new manager with the two added products in its list.
    Restart();
    Buy("gem_80", Cancel);
    Buy("gem_80", Fail);
    for (const char* id : {"gems_80", "gem_unsold", "gem_unknown"}) Buy(id, Succeed);
    EXPECT_TRUE(IsConsumed());

    // A purchase left over from earlier whose product gives no grant stays pending, without gems
    // or a message.
    WriteFileAtomically(folder / "pending", "test-1 gem_withdrawn\n");
    Restart();
    EXPECT_FALSE(IsConsumed());
    EXPECT_EQ(outside.gems, 50);
    EXPECT_THAT(outside.toasts, IsEmpty());
}

}  // namespace
}  // namespace korvalen
