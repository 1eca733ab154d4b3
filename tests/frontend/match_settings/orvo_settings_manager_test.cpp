/*
 * Checks how the menu's cars are placed and how the player's own car becomes the match
 * configuration. Party cars stand on the two `stands` and are found by user ID; the own car stands
 * on `own` and is the one whose changes are published. The team size of the default match is
 * checked through the log and the display text.
 */
#include "frontend/match_settings/orvo_settings_manager.h"

#include <gtest/gtest.h>

#include "profile/profile_scene.h"
#include "support/log_capture.h"

namespace korvalen {
namespace {

struct SettingsHub : testing::Test, ProfileScene {
    LogCapture log;
    OrvoSettingsManager& hub = scene.Root().AddChild("hub").Add<OrvoSettingsManager>();
    Handle<SceneObject> own = scene.Root().AddChild("own");
    std::array<Handle<SceneObject>, 2> stands{scene.Root().AddChild("left"), scene.Root().AddChild("right")};

    void Show(const std::string& user, const std::string& sticker = kNone) {
        hub.UpdateRemoteMenuCar({.userID = user, .carID = "car_01", .hatID = kNone, .stickerID = sticker}, stands);
    }
};

// Ann and Bob take both stands, so Cat gets no car. Showing Ann again leaves her where she is. Bob
// can move to the left only after Ann's car is gone, and he keeps his sticker.
TEST_F(SettingsHub, PartyCarsFillTheStandsInOrderAndCloseAGapWithTheirStickers) {
    Show("ann");
    Show("bob", "sticker_03");
    Show("cat");
    Show("ann", "sticker_01");
    EXPECT_EQ(hub.FindMenuCar("ann")->turntable, stands[0]);
    EXPECT_EQ(hub.FindMenuCar("cat"), nullptr);

    hub.MenuCarFromRightToLeft(*stands[1], *stands[0]);
    EXPECT_EQ(hub.FindMenuCar("bob")->turntable, stands[1]) << "the first stand is still taken";

    hub.DespawnMenuCar("ann");
    hub.MenuCarFromRightToLeft(*stands[1], *stands[0]);
    EXPECT_EQ(hub.FindMenuCar("bob")->stickerID, "sticker_03");
    EXPECT_EQ(stands[0]->Children().size(), 1U);
    EXPECT_TRUE(stands[1]->Children().empty());
}

TEST_F(SettingsHub, TheOwnCarIsConfiguredAtItsLevelAndIsNotAPeersToChange) {
    const KorvalenProduct& car = *catalogue.Find("car_02");
    const sim::RuntimePlayer& config = setup.PlayerConfig();
    // The level must be in the profile before SetCarID, which then picks the settings at index 2.
    profile.AddNewInventoryToData(car.ID).level = 2;
    hub.SpawnMenuCar({.carID = kStarterCarId, .hatID = "hat_01", .stickerID = kNone, .turntable = own});

    sim::RuntimePlayer published;
    // Copies the configuration at the moment it is announced, while `config` is the live one.
    // Comparing the two later shows whether anything changed without an announcement.
    hub.onPlayerConfigChanged.Subscribe(hub, [&] { published = config; });
    hub.SetSticker("sticker_02");
    hub.SetCarID(car.ID);
    EXPECT_EQ(published.CarID, car.ID);
    EXPECT_EQ(published.HatID, "hat_01");
    EXPECT_EQ(published.StickerID, "sticker_02");
    EXPECT_EQ(published.CarSettings, car.carSettingsLink[2]);

    // Neither a party car's arrival nor the removal of the remote cars may touch the own car or
    // its configuration.
    Show("");
    hub.DespawnRemoteMenuCars();
    EXPECT_EQ(config, published);
    EXPECT_EQ(own->Children().size(), 1U);

    // In development the car gets the settings at index 0, although the profile still has it at
    // level 2. The car is set again so that they are chosen anew.
    switches.development = true;
    hub.SetCarID(car.ID);
    EXPECT_EQ(config.CarSettings, car.carSettingsLink[0]);
}

TEST_F(SettingsHub, OnlyATeamSizeThatExistsChangesTheDefaultMatch) {
    hub.SetTeamCount(2);
    // No settings exist for 7, so the call is logged and the earlier 2 stays.
    hub.SetTeamCount(7);
    EXPECT_TRUE(log.Contains("No team gameplay settings found for player count = 7"));
    EXPECT_EQ(hub.GetDefaultTeamCount(), 2);
    EXPECT_EQ(hub.GetModesDisplayString(), "Modes\n2vs2");
}

}  // namespace
}  // namespace korvalen
