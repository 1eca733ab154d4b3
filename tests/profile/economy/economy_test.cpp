/*
 * Checks that loading the economy fails on faulty data with a message a data editor can act on.
 * Each case lays one small JSON patch over the shipped assets and expects a DataError that names
 * both the file and the faulty field or entry.
 */
#include <gmock/gmock.h>

#include "profile/economy/economy_scene.h"
#include "support/error_message.h"

namespace korvalen {
namespace {

TEST(Economy, RefusesBadDataAndNamesTheField) {
    const ProfileScene world;
    // The fields an offer needs besides its ID and conversion, so that the unknown chest is what
    // the store case trips over.
    const std::string offer = R"("title": "", "icon": "icons/gem.svg", "cost": "gem", "costAmount": 5)";
    const struct {
        std::string file, patch, complaint;
    } cases[] = {
        {"chests", R"({"cycle": []})", "cycle"},
        {"chests", R"({"cycle": ["tin_chest"]})", "names no chest"},
        {"chests", R"({"goalChest": "small_chest"})", "instantCost is 0"},
        {"chests", R"({"scripted": [[{"ID": "gem", "count": 1}, {"ID": "gem", "count": 2}]]})", "is used twice"},
        {"chests", R"({"scripted": [[{"ID": "new?hat_00", "count": 1}]]})", "names no loot"},
        {"chests", R"({"tables": {"cars": [{"ID": "sticker_00", "rarity": 1}]}})", "tables.cars"},
        {"upgrades", R"({"hatCost": 0})", "hatCost"},
        {"upgrades", R"({"costs": [{"cards": 1, "coins": 1}]})", "lacks an upgrade of car_00"},
        {"store", R"({"offers": [{"ID": "a?tin", "convert": "chest", "convertedAmount": 1, )" + offer + "}]}",
         "must give coins or a known chest"},
    };
    for (const auto& [file, patch, complaint] : cases) {
        // A fresh folder and store for each case keep one patch from spoiling the next.
        const TemporaryFolder overlay;
        WriteFileAtomically(overlay / "economy" / (file + ".json"), patch);
        AssetStore assets = AssetStore::Shipped();
        assets.AddOverlay(overlay.Root());
        EXPECT_THAT(ErrorMessage<DataError>([&] { Economy::Load(assets, world.catalogue); }),
                    testing::AllOf(testing::HasSubstr(file + ".json"), testing::HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace korvalen
