/*
 * Checks what Look reports about a camera's picture of a stadium: how much of it is pitch or sky,
 * and whether play is hidden. The tests build views with Looking and pass them to Look with one
 * shared stadium, the places of play and the boxes of the controls. Shares are mostly held to
 * bounds, not exact values.
 */
#include "drive/framing.h"

#include <gtest/gtest.h>

#include "engine/math/rotation.h"

namespace korvalen::drive {
namespace {

const StadiumShape kStadium{.halfWidth = 26,
                            .halfLength = 42,
                            .cornerRadius = 14,
                            .wallHeight = 18,
                            .goalHalfWidth = 10,
                            .goalHeight = 8,
                            .goalDepth = 6};

View Looking(Vec3 position, Vec3 at) {
    return {.position = position,
            .rotation = LookRotation(at - position),
            .lens = {.fieldOfView = 48},
            .aspect = 16.0F / 9};
}

TEST(Framing, ThePitchFillsAPictureTakenFromAboveItAndTheStandsHideItFromBehindTheGoal) {
    const Vec3 ball(0, 1, -30);
    // Aiming one unit ahead keeps the direction just off vertical, so the view still has a
    // heading. The picture reaches back to about z = -42, where the pitch's rounded corners cut
    // in, hence a bound below 1.
    const Sight above = Look(Looking({0, 30, -30}, {0, 0, -29}), kStadium, std::array{ball}, {});
    EXPECT_FALSE(above.isPlayHidden);
    EXPECT_GT(above.pitchShare, 0.95F);

    // Behind the stands and below their top, the camera sees their back wall; above them, the pitch again.
    const Sight low = Look(Looking({0, 8, -72}, {0, 0, -20}), kStadium, std::array{ball}, {});
    const Sight high = Look(Looking({0, 30, -72}, {0, 0, -20}), kStadium, std::array{ball}, {});
    EXPECT_LT(low.pitchShare, 0.02F);
    EXPECT_GT(high.pitchShare, 0.2F);
}

TEST(Framing, TheSkyShowsAboveTheHorizonWhereTheStandsDoNotRiseIntoIt) {
    EXPECT_EQ(Look(Looking({0, 30, -30}, {0, 0, -29}), kStadium, {}, {}).skyShare, 0);
    // Level, half of the picture is above the horizon: over the stands from high up, into them from low down.
    const Sight high = Look(Looking({0, 30, 0}, {0, 30, 10}), kStadium, {}, {});
    const Sight low = Look(Looking({0, 2, 0}, {0, 2, 10}), kStadium, {}, {});
    EXPECT_NEAR(high.skyShare, 0.5F, 0.02F);
    EXPECT_GT(low.skyShare, 0.1F);
    EXPECT_LT(low.skyShare, high.skyShare - 0.05F);
}

TEST(Framing, PlayIsHiddenOffThePictureBehindTheCameraOrUnderAControl) {
    const View view = Looking({0, 25, -50}, {0, 0, -20});
    const ui::Box stick{{0, 0}, {0.3F, 0.4F}};
    struct Case {
        Vec3 place;
        bool isHidden;
    };
    // The first place is the aim point, mid-picture and clear of the stick; the others fall
    // outside the picture's edges.
    for (const Case& shot : {Case{{0, 0, -20}, false}, Case{{0, 0, -60}, true}, Case{{60, 0, -20}, true}}) {
        EXPECT_EQ(Look(view, kStadium, std::array{shot.place}, std::array{stick}).isPlayHidden, shot.isHidden);
    }
    // With a field of view of 48 degrees, 0.7 left and 0.35 down land near (0.06, 0.11) in the
    // picture, inside the stick's box.
    const Vec3 underStick = view.position + (view.Forward() - view.Right() * 0.7F - view.Up() * 0.35F) * 20.0F;
    ASSERT_TRUE(stick.Contains(Vec2(view.WorldToPicture(underStick))));
    EXPECT_TRUE(Look(view, kStadium, std::array{underStick}, std::array{stick}).isPlayHidden);
    // The same point without the stick shows that nothing else hid it.
    EXPECT_FALSE(Look(view, kStadium, std::array{underStick}, {}).isPlayHidden);
}

}  // namespace
}  // namespace korvalen::drive
