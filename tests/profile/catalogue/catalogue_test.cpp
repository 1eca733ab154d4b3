/*
 * Checks that lookups with unknown ids or levels fall back to an existing item, and that loading
 * refuses a bad item with a message that says where it is.
 */
#include <gmock/gmock.h>

#include "profile/profile_scene.h"
#include "support/error_message.h"

namespace korvalen {
namespace {

struct CatalogueTest : testing::Test, ProfileScene {};

TEST_F(CatalogueTest, UnknownIdsAndLevelsFallBack) {
    const KorvalenProduct& car = catalogue.carsList.ProductOrDefault("car_03");
    EXPECT_EQ(car.GetCarSettingsByLevel(1).Guid, "Car03L0");
    // Stored levels are clamped at both ends: 99 gives the last settings and -5 the first.
    EXPECT_EQ(car.CarSettingsAtStoredLevel(99).Guid, "Car03L4");
    EXPECT_EQ(car.CarSettingsAtStoredLevel(-5).Guid, "Car03L0");
    // An unknown id gets the model of the first car.
    EXPECT_EQ(catalogue.carsList.GetPrefabWithID("car_99"), "models/cars/car_00.json");
    EXPECT_EQ(catalogue.DecalOf("none"), catalogue.emptyDecal);
}

TEST_F(CatalogueTest, ABadItemIsRefusedByName) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"hats": [{"ID": "cap", "displayName": "Cap", "rarity": "rare", "prefab": "models/hats/hat_00.json"}]})",
         "hats[0].ID: must begin with hat_"},
        {R"({"hats": [{"ID": "hat_9", "displayName": "Cap", "rarity": "rare", "prefab": "cap.json"}]})",
         "hats[0].prefab: names a file that is not there"},
        {R"({"balls": []})", "balls: must hold an item"},
    };
    // Lays the test's folder over the real assets. Each case overwrites the same patch, so one
    // fault is tried at a time, and EndsWith leaves open what the message puts before the item.
    assets.AddOverlay(folder.Root());
    for (const auto& [patch, expected] : cases) {
        WriteFileAtomically(folder / "catalogue.json", patch);
        EXPECT_THAT(ErrorMessage<DataError>([&] { Catalogue::Load(assets, simulationAssets); }),
                    testing::EndsWith(expected));
    }
}

}  // namespace
}  // namespace korvalen
