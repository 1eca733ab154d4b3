/*
 * Plays presses, moves and lifts of several pointers on a canvas and checks which buttons react
 * and how lists scroll. Buttons write their events to `heard` in the order in which they fire, so
 * one string comparison checks both what happened and when. Reported input takes effect in
 * Deliver, which runs one frame; several reports before it share that frame.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas_fixture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/stack.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/text.h"

namespace korvalen::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct PointerTest : CanvasFixture {
    std::string heard;

    // It shows its name, and adds it to `heard` with "v" for a press, "^" for a release and "!" for a click.
    Button& AddButton(SceneObject& parent, const Box& frame, const std::string& name) {
        // The object's name is what FindWidget and Tap look for, and the text below it is what
        // FindText looks for.
        Button& button = AddRect(parent, frame, name).Object().Add<Button>();
        AddStretched(button.Object()).Object().Add<Text>(name);
        // The capture copies `name`, which may refer to a temporary such as the std::to_string of
        // AddList.
        button.onPress.Subscribe(button, [=, this] { heard += name + "v "; });
        button.onRelease.Subscribe(button, [=, this] { heard += name + "^ "; });
        button.onClick.Subscribe(button, [=, this] { heard += name + "! "; });
        return button;
    }

    // Three of its 200 buttons show at a time.
    ScrollView& AddList() {
        // The rows are 200 * 100 = 20000 high in a window of 300, so the furthest offset is 19700.
        SceneObject& view = AddRect(canvas, {{0, 0}, {400, 300}}).Object();
        view.Add<Mask>();
        Rect& content = AddStretched(view);
        content.Object().Add<Stack>(kVertical);
        for (int row = 0; row < 200; ++row) AddButton(content.Object(), {{0, 0}, {400, 100}}, std::to_string(row));
        return view.Add<ScrollView>(kVertical, content);
    }

    // Delivers a frame after each step, so the list sees a steady movement and not one jump. The
    // lift gets a frame of its own, at the point of the last move.
    void Swipe(Vec2 from, Vec2 step, int frames) {
        input.PressPointer(1, from);
        for (int frame = 0; frame < frames; ++frame) {
            input.MovePointer(1, from += step);
            Deliver();
        }
        input.ReleasePointer(1, from);
        Deliver();
    }
};

// Finger 3 lands on a button that finger 1 already holds, so it adds nothing. Finger 2 slides from
// b to a and lifts there: b is released without a click, and a hears nothing of it. Finger 1 moves
// but stays on a, so its lift clicks. All this happens in a single frame, and the order is still
// kept.
TEST_F(PointerTest, EachFingerKeepsItsOwnButtonAndOnlyALiftOverItClicks) {
    AddButton(canvas, {{0, 0}, {100, 100}}, "a");
    AddButton(canvas, {{200, 0}, {300, 100}}, "b");
    input.PressPointer(1, {50, 50});
    input.PressPointer(2, {250, 50});
    input.PressPointer(3, {60, 60});
    input.ReleasePointer(3, {60, 60});
    input.MovePointer(2, {50, 50});
    input.ReleasePointer(2, {50, 50});
    input.MovePointer(1, {90, 90});
    input.ReleasePointer(1, {90, 90});
    Deliver();
    EXPECT_EQ(heard, "av bv b^ a^ a! ");
}

TEST_F(PointerTest, AHeldButtonIsReleasedButNotClickedWhenItIsHiddenOrTheWindowLetsGo) {
    Button& button = AddButton(canvas, {{0, 0}, {100, 100}}, "a");
    input.PressPointer(1, {50, 50});
    // Press, release of all and second press arrive in one frame, which gives "av a^ av". Hiding
    // the button adds the last "a^", and the lift after that adds nothing.
    input.ReleaseAll();
    input.PressPointer(1, {50, 50});
    Deliver();
    button.Object().SetActive(false);
    input.ReleasePointer(1, {50, 50});
    Deliver();
    EXPECT_EQ(heard, "av a^ av a^ ");
}

// Each round ends one event later: "av", then "av a^", then "av a^ a!". The recording subscriber
// was added first and has written its word before the button goes. The name "a" is free again for
// the next round.
TEST_F(PointerTest, AButtonMayDestroyItselfAtAnyPointOfATap) {
    for (const auto event : {&Button::onPress, &Button::onRelease, &Button::onClick}) {
        Button& button = AddButton(canvas, {{0, 0}, {100, 100}}, "a");
        (button.*event).Subscribe(button, [&] { button.Object().Destroy(); });
        Tap("a");
    }
    EXPECT_EQ(heard, "av av a^ av a^ a! ");
}

TEST_F(PointerTest, HiddenCoveredAndDisabledButtonsGetNoTapAndTheInspectorSaysWhy) {
    SceneObject& page = AddStretched(canvas).Object();
    CanvasGroup& group = page.Add<CanvasGroup>();
    Button& button = AddButton(page, {{0, 0}, {100, 100}}, "a");
    SceneObject& popup = scene.Root().AddChild("popup");
    // The popup starts hidden, as the loop expects the button to be tappable before each case.
    popup.SetActive(false);
    popup.Add<Canvas>(Canvas::Scaling{}, 1).GetRect().blocksPointer = true;
    Image& dimmer = popup.Add<Image>();

    const struct {
        std::function<void(bool)> spoil;
        std::string problem;
        size_t texts;
    } cases[] = {
        {[&](bool on) { button.SetInteractable(!on); }, "is disabled", 1},
        {[&](bool on) { group.SetInteractable(!on); }, "is disabled", 1},
        {[&](bool on) { group.SetAlpha(on ? 0 : 1); }, "is not on screen", 0},
        {[&](bool on) { page.SetActive(!on); }, "is not on screen", 0},
        {[&](bool on) { popup.SetActive(on), dimmer.SetAlpha(0.5F); }, "is covered by popup", 1},
        {[&](bool on) { popup.SetActive(on), dimmer.SetAlpha(1); }, "is not on screen", 0},
    };
    // Each case is undone by spoil(false), and the next round's first check would notice if it
    // were not. `heard` is never cleared, so it must stay empty through all cases. The half
    // transparent dimmer leaves the text visible but covered, while the opaque one hides it.
    for (const auto& [spoil, problem, texts] : cases) {
        EXPECT_THAT(inspector.TappableWidgets(), ElementsAre("a"));
        spoil(true);
        TapAt({50, 50});
        EXPECT_EQ(heard, "");
        EXPECT_EQ(inspector.FindWidget("a").problem, problem);
        EXPECT_EQ(inspector.FindText("a").problem, problem);
        EXPECT_EQ(inspector.VisibleTexts().size(), texts);
        EXPECT_THAT(inspector.TappableWidgets(), IsEmpty());
        spoil(false);
    }
}

TEST_F(PointerTest, ADragOnARowScrollsTheListInsteadOfClickingAndThenCoasts) {
    const ScrollView& list = AddList();
    // With y counting up, row 0 lies at 200 to 300 and row 2 at 0 to 100, so the finger lands on
    // "2". It moves 10 * 20 = 200 pixels.
    Swipe({200, 50}, {0, 20}, 10);
    EXPECT_EQ(heard, "2v 2^ ");
    EXPECT_NEAR(list.Offset(), 200, 25);

    // The list must coast well beyond the 200 pixels of the drag, then stand perfectly still.
    RunFor(3);
    const float rest = list.Offset();
    EXPECT_GT(rest, 400);
    RunFor(1);
    EXPECT_EQ(list.Offset(), rest);
}

TEST_F(PointerTest, AListShowsOnlyItsWindowAndSpringsBackFromBeyondItsEnds) {
    ScrollView& list = AddList();
    Swipe({200, 250}, {0, -20}, 10);
    EXPECT_LT(list.Offset(), 0);
    RunFor(2);
    EXPECT_EQ(list.Offset(), 0);

    input.TurnWheel({200, 150}, -1000);
    Deliver();
    EXPECT_THAT(inspector.VisibleTexts(), ElementsAre("197", "198", "199"));
    heard.clear();
    // Lies 50 pixels above the window, where row 196 would be. The mask must keep taps from it as
    // well as hide it.
    TapAt({200, 350});
    EXPECT_EQ(heard, "");

    // Without rows there is nothing to scroll, so the offset has to return from the far end to 0.
    list.Content().Object().DestroyChildren();
    RunFor(2);
    EXPECT_EQ(list.Offset(), 0);
}

}  // namespace
}  // namespace korvalen::ui
