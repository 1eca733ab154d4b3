/*
 * Takes an offer through its refusals and then hands price and goods over together, to the loot
 * manager for a chest or as an owed grant for coins. The sale is logged and announced only after
 * the last check, so a refused offer leaves neither behind.
 */
#include "profile/store/exchange.h"

#include "base/log.h"
#include "engine/scene/scene.h"
#include "profile/data/data_manager.h"
#include "profile/economy/economy.h"
#include "profile/loot/loot_manager.h"
#include "protocol/secrets.h"

namespace korvalen {

bool CanUseStore(Scene& scene) {
    return scene.Services().Get<PlayerMessages>().CanOpen("Not available while you are ready in a team");
}

Payment Exchange(Scene& scene, const ConvertableProduct& offer) {
    // The store check runs first, so a player who is ready in a team gets its message whatever the
    // offer costs.
    if (!CanUseStore(scene) || offer.cost != ConvertableProduct::Cost::gem) return Payment::Refused;
    const ServiceRegistry& services = scene.Services();
    const ChestList& chests = services.Get<const Economy>().chestList;
    // This also guards the chest branch below, which dereferences the result of GetChest: a chest
    // offer gets past here only if its chest is listed.
    if (!offer.GivesSomething(chests)) {
        log::Error("The offer {} gives nothing, and was not charged for", offer.ID);
        return Payment::Refused;
    }

    auto& account = services.Get<PlayerAccount>();
    // An exact balance is enough: 50 gems buy an offer of 50, while 49 are too few.
    if (account.GetTotalGem() < offer.costAmount) {
        log::Debug("<color=yellow>[In Game]</color> gem-to-coin --> not enough gem to convert");
        return Payment::TooFewGems;
    }

    services.Get<EconomyAnalytics>().LogInGameExchange(offer.ID);
    services.Get<PlayerMessages>().ShowNotificationMessage("Purchase completed");
    // The gems and what they buy are owed in one save of the profile, so that a kill never takes the one without the
    // other.
    if (offer.convert == ConvertableProduct::Convert::chest) {
        LootManager::Instance()->RollChest(*chests.GetChest(offer.ChestID()), {}, offer.costAmount);
    } else {
        // The random part of the id keeps two purchases of the same offer apart as separate
        // grants.
        const bool isSaved = DataManager::Instance()->AddOwedGrant({.ID = "exchange " + protocol::SecureRandomHex(8),
                                                                    .coin = offer.convertedAmount,
                                                                    .from = offer.ID,
                                                                    .price = offer.costAmount});
        if (isSaved) account.PayOwedGrants();
    }
    return Payment::Done;
}

}  // namespace korvalen
