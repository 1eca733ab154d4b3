/*
 * Builds bot players whose strength follows the local player's total points. The constructor loads
 * a table of tiers and a list of names, and refuses a table that is empty or out of order.
 * CreateRandom then draws a car, a level and perhaps a sticker, and takes the bot settings from
 * the tier that the points fall in.
 */
#include "client/match/ai_random_settings.h"

#include <algorithm>

#include "base/asset_store.h"
#include "base/text.h"
#include "engine/math/random.h"
#include "profile/catalogue/catalogue.h"
#include "profile/data/data_manager.h"
#include "profile/setup/runtime_setup.h"
#include "sim/settings/ai_settings.h"

namespace korvalen {
namespace {

// Below this many points a player meets only the first few cars, not upgraded.
constexpr int kNewcomerPoints = 10;
constexpr int kNewcomerCarCount = 3;

constexpr float kStickerChance = 1.0F / 3;

}  // namespace

AIRandomSettings::AIRandomSettings(const AssetStore& assets, const lockstep::AssetDatabase& simulationAssets,
                                   const Catalogue& catalogue, Random& random)
    : _catalogue(catalogue), _random(random) {
    const DataNode settings = assets.ReadData("setup/bot_players.json");
    for (const DataNode& tier : settings["AI"].Elements()) {
        const std::string guid = tier["AISettings"].AsString();
        // Checked at load, so that a wrong guid fails here and not when a match first needs the
        // bot.
        tier["AISettings"].Require(simulationAssets.Find<sim::AISettings>(guid), "names no bot settings");
        _tiers.push_back({tier["fromPoints"].AsInt(), guid});
    }
    // AIFor leans on both halves of this check: it starts at the second tier, which needs a first
    // one, and its binary search needs rising points.
    settings["AI"].Require(!_tiers.empty() && std::ranges::is_sorted(_tiers, {}, &Tier::fromPoints),
                           "must list bots by rising points");
    _randomNames = NonEmptyLines(assets.ReadText(settings["RandomNameAsset"].AsString()));
}

sim::RuntimePlayer AIRandomSettings::CreateRandom() const {
    const int points = DataManager::Instance()->GetTotalPoint();
    const bool isNewcomer = points < kNewcomerPoints;
    const std::vector<KorvalenProduct>& cars = _catalogue.carsList.products;
    const int carCount = static_cast<int>(cars.size());
    // The upper bound is exclusive: with eight cars a newcomer draws index 0, 1 or 2, and others 0
    // to 7.
    const KorvalenProduct& car = cars[_random.Range(0, isNewcomer ? std::min(kNewcomerCarCount, carCount) : carCount)];

    // Levels count from 1 here, so a bot never has the last upgrade.
    const int level = isNewcomer ? 1 : _random.Range(1, car.HighestLevel() + 1);
    return {.CarSettings = car.GetCarSettingsByLevel(level),
            .AISettings = AIFor(points),
            .CarID = car.ID,
            .HatID = kNone,
            .StickerID = _random.Chance(kStickerChance) ? _random.Pick(_catalogue.stickerList.products).ID : kNone,
            .IsAI = true,
            .AutoSkipReplay = true,
            .DashToBall = RuntimeSetup::Instance()->PlayerConfig().DashToBall,
            .PlayerName = CreateRandomName()};
}

std::string AIRandomSettings::CreateRandomName() const {
    return _randomNames.empty() ? "Bot" : _random.Pick(_randomNames);
}

const sim::AISettingsLink& AIRandomSettings::AIFor(int points) const {
    // The last tier that starts at or below the points. With tiers from 0, 10 and 50, 10 points
    // find the 50 and step back to the 10. Searching from the second tier gives the first one to
    // points below them all.
    return std::prev(std::ranges::upper_bound(_tiers.begin() + 1, _tiers.end(), points, {}, &Tier::fromPoints))->AI;
}

std::string AIRandomSettings::CarSettingsGuidToCarID(std::string_view carSettingsGuid) {
    // Cuts at the second underscore. With fewer than two, find gives npos and the whole string is
    // kept.
    return std::string(carSettingsGuid.substr(0, carSettingsGuid.find('_', carSettingsGuid.find('_') + 1)));
}

}  // namespace korvalen
