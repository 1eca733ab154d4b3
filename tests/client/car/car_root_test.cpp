/*
 * Checks how a car is dressed and that its animations leave it upright at its usual height.
 * Dressed spawns a new car for each call, and the tests then let time run and look at the pivot
 * and the running tweens.
 */
#include "client/car/car_root.h"

#include <gtest/gtest.h>

#include "client/car/spawn_car.h"
#include "engine/math/rotation.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "profile/profile_scene.h"

namespace korvalen {
namespace {

struct CarRootTest : testing::Test, ProfileScene {
    CarRoot& Dressed(std::string_view id = "car_00", bool inMenu = false) {
        CarRoot& car = SpawnCar(id, scene.Root());
        car.Init(kBlack, "", "hat_02", inMenu);
        return car;
    }

    static bool IsAtRest(const CarRoot& car) {
        // Compares the height and the tilt of the up axis, so a turn about that axis would not
        // show here.
        return glm::distance(car.pivot->LocalPosition(), {0, 0.8F, 0}) < 0.01F &&
               Angle(car.pivot->Rotation() * kUp, kUp) < 0.5F;
    }
};

TEST_F(CarRootTest, EveryCarTakesColourHatAndStickerButKeepsItsPaintInMenus) {
    for (const KorvalenProduct& product : catalogue.carsList.products) {
        CarRoot& car = Dressed(product.ID);
        car.SetSticker("stickers/sticker_01.svg");
        // An empty sticker name leaves the earlier sticker on, as the texture check below expects.
        car.SetSticker("");
        EXPECT_EQ(FindMaterials(*car.body, "paint").at(0)->color, kBlack) << product.ID;
        EXPECT_EQ(FindMaterials(*car.body, "sticker").at(0)->texture, "stickers/sticker_01.svg") << product.ID;
        for (const Handle<Hat>& hat : car.hatList) EXPECT_EQ(hat->Object().IsActive(), hat->id == "hat_02");
        EXPECT_NE(FindMaterials(*Dressed(product.ID, true).body, "paint").at(0)->color, kBlack) << product.ID;
    }
}

TEST_F(CarRootTest, AFlipThatIsCutShortStillEndsAtRest) {
    CarRoot& car = Dressed();
    car.Flip();
    RunFor(0.2F);
    EXPECT_FALSE(IsAtRest(car));
    // Cuts the flip off in mid-air and must put the pivot back at once, with no frame run in
    // between.
    car.ResetPropertiesBackup();
    EXPECT_FALSE(car.isFlipping);
    EXPECT_TRUE(IsAtRest(car));

    car.Flip();
    RunFor(0.2F);
    // The second flip starts while the first is under way. The rest position must not be taken
    // from the tilted pivot, or the car would end up askew.
    car.Flip();
    RunFor(0.6F);
    EXPECT_FALSE(car.isFlipping);
    EXPECT_TRUE(IsAtRest(car));
}

TEST_F(CarRootTest, GesturesRunTheirLengthAndComeBackToRest) {
    const std::tuple<Gestures, std::string, float> cases[] = {{Gestures::lowRider, "car_low_rider_", 1.8F},
                                                              {Gestures::backFlip, "car_back_flip_", 4.1F},
                                                              {Gestures::sadFace, "car_sad_face_", 2},
                                                              {Gestures::rollOn, "car_roll_on_", 2.4F}};
    CarRoot& car = Dressed();
    for (const auto& [gesture, prefix, seconds] : cases) {
        car.CarGestures(gesture);
        // Brackets each length: a gesture of 1.8 seconds still has tweens at 1.75 and none at
        // 1.85. The same car plays them all, so each one starts from where the last ended.
        RunFor(seconds - 0.05F);
        EXPECT_GT(scene.GetTweens().Count(), 0U) << prefix;
        RunFor(0.1F);
        EXPECT_EQ(scene.GetTweens().Count(), 0U) << prefix;
        EXPECT_TRUE(IsAtRest(car)) << prefix;
    }
}

}  // namespace
}  // namespace korvalen
