/*
 * Checks what a chest slot shows as its chest goes from locked through the countdown to open, and
 * when a tap on it brings up the popup. The tests change the chests or the clock of the economy
 * scene and then ask the inspector what a player would see. Taps go through the real input and UI
 * system.
 */
#include "frontend/chests/chest_slot_display.h"

#include <stdexcept>

#include <gmock/gmock.h>

#include "client/gui/kit/containers.h"
#include "engine/input/input_state.h"
#include "engine/text/fonts.h"
#include "engine/ui/inspector.h"
#include "engine/ui/ui_system.h"
#include "frontend/chests/chest_info.h"
#include "profile/economy/economy_scene.h"

namespace korvalen {
namespace {

using testing::ElementsAre;

struct ChestSlotDisplayTest : testing::Test, EconomyScene {
    Fonts fonts{assets};
    InputState input;
    ui::UiSystem system{scene, fonts, input};
    ui::Inspector inspector{system};

    ChestSlotDisplayTest() {
        scene.Services().Provide<InputState>(input);
        SceneObject& canvas = kit::Group(scene.Root()).With<ui::Canvas>(kit::kLandscape);
        ChestSlotDisplay::Build(kit::Group(canvas).Size(300, 400), 0, ChestInfo::Build(canvas));
        chests.RefreshAllSlots();
    }

    // Throws with the inspector's reason if the widget cannot be tapped. Press and lift are
    // reported before HandleInput, so the whole tap falls in one frame; BeginFrame afterwards
    // readies the input for the next.
    void Tap(std::string_view name) {
        const ui::TapTarget target = inspector.FindWidget(name);
        if (!target.point) throw std::runtime_error(std::string(name) + " " + target.problem);
        const Vec2 point = *target.point;
        input.PressPointer(kMousePointer, point);
        input.ReleasePointer(kMousePointer, point);
        system.HandleInput();
        RunFrame();
        input.BeginFrame();
    }

    // Lists the visible parts in the fixed order of the names here, so that ElementsAre can
    // compare them.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const char* part : {"lockedPanel", "countDownPanel", "openPanel", "glint", "startUnlockingIndicator"})
            if (inspector.IsVisible(part)) shown.emplace_back(part);
        return shown;
    }
};

TEST_F(ChestSlotDisplayTest, EachStatusShowsItsPanelAndOnlyACountdownGlints) {
    EXPECT_THAT(Shown(), testing::IsEmpty());
    chests.CheckChestSlot();
    EXPECT_THAT(Shown(), ElementsAre("lockedPanel", "startUnlockingIndicator"));
    chests.chestSlots[0].StartUnlocking();
    EXPECT_THAT(Shown(), ElementsAre("countDownPanel", "glint"));
    // A day is far longer than the chest's hour, so the countdown is certainly over.
    PassMinutes(24 * 60);
    EXPECT_THAT(Shown(), ElementsAre("openPanel"));
}

TEST_F(ChestSlotDisplayTest, TheCountdownAndItsPriceFollowTheClock) {
    chests.CheckChestSlot();  // a chest of an hour
    chests.chestSlots[0].StartUnlocking();
    struct Case {
        double secondsPassed;
        const char* countdown;
        const char* price;
    };
    double passed = 0;
    // Times are counted from the start of the countdown, and only the difference to the previous
    // row is passed on. Fractions of a second left are cut off: after 1.5 seconds 3598.5 remain,
    // shown as 59min 58sec. The price does not simply cut off or round up, as both 1200.5 and
    // 1199.5 seconds left cost 2.
    for (const Case& step : {Case{0, "1H", "6"},
                             {0.5, "59min 59sec", "6"},
                             {0.9, "59min 59sec", "6"},
                             {1.5, "59min 58sec", "6"},
                             {2399.5, "20min 0sec", "2"},
                             {2400.5, "19min 59sec", "2"},
                             {3000.5, "9min 59sec", "1"}}) {
        PassMinutes((step.secondsPassed - passed) / 60);
        passed = step.secondsPassed;
        EXPECT_THAT(inspector.VisibleTexts(), testing::IsSupersetOf({step.countdown, step.price})) << passed;
    }
}

TEST_F(ChestSlotDisplayTest, ASlotShowsThePopupOfTheSlotItsIdNamesIfAny) {
    chests.CheckChestSlot();
    // The tapped card stays the same and only the stored ID changes. "ten" is no number and "4"
    // names no slot, so neither may open the popup. The valid ID comes last because nothing here
    // closes the popup again.
    for (const auto& [id, isShown] : {std::pair{"ten", false}, {"4", false}, {"0", true}}) {
        profile.playerData.chestSlotDatas[0].ID = id;
        Tap("chestCard_0");
        EXPECT_EQ(inspector.IsVisible("chestInfo"), isShown) << id;
        RunFor(0.5F);
    }
}

}  // namespace
}  // namespace korvalen
