/*
 * Follows the free chest's display through its countdown, the moment it can be opened and the
 * start of the next wait. The test moves the economy scene's clock and reads the visible texts
 * through the inspector.
 */
#include "frontend/chests/recurring_chest_display.h"

#include <gmock/gmock.h>

#include "client/gui/kit/containers.h"
#include "engine/input/input_state.h"
#include "engine/text/fonts.h"
#include "engine/ui/inspector.h"
#include "engine/ui/ui_system.h"
#include "profile/economy/economy_scene.h"

namespace korvalen {
namespace {

struct RecurringChestDisplayTest : testing::Test, EconomyScene {
    Fonts fonts{assets};
    InputState input;
    ui::UiSystem system{scene, fonts, input};
    ui::Inspector inspector{system};

    RecurringChestDisplayTest() {
        scene.Services().Provide<InputState>(input);
        SceneObject& canvas = kit::Group(scene.Root()).With<ui::Canvas>(kit::kLandscape);
        FreeChestDisplay::Build(kit::Group(canvas).Size(600, 200));
        // Lets the display meet the clock once without any time going by.
        PassMinutes(0);
    }
};

TEST_F(RecurringChestDisplayTest, TheFreeChestsCountdownFollowsTheClockAndStartsAgainOnceItIsOpened) {
    // A new player's first free chest comes after five minutes.
    struct Case {
        double secondsPassed;
        const char* shown;
    };
    double passed = 0;
    // Each row passes only the time since the row before. Part seconds are cut off, so 0.5 seconds
    // left reads "0sec", and "Open!" appears only after the full 300.
    for (const Case& step : {Case{0, "5min 0sec"},
                             {0.5, "4min 59sec"},
                             {0.9, "4min 59sec"},
                             {1.5, "4min 58sec"},
                             {240.5, "59sec"},
                             {299.5, "0sec"},
                             {300.5, "Open!"}}) {
        PassMinutes((step.secondsPassed - passed) / 60);
        passed = step.secondsPassed;
        EXPECT_THAT(inspector.VisibleTexts(), testing::Contains(step.shown)) << passed;
    }

    chests.freeChest->Open();
    // Half a second into the new wait the text has hours and minutes but no seconds.
    PassMinutes(0.5 / 60);
    EXPECT_THAT(inspector.VisibleTexts(), testing::Contains("3H 59min"));
    EXPECT_THAT(inspector.VisibleTexts(), testing::Not(testing::Contains("Open!")));
}

}  // namespace
}  // namespace korvalen
