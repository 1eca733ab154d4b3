/*
 * Sets up small trees of rects on a canvas and compares their places and sizes in numbers worked
 * out by hand. No frame is run between a change and the reading of its result, so a rect has to
 * bring its layout up to date when it is asked.
 */
#include "engine/math/rotation.h"
#include "engine/ui/canvas_fixture.h"
#include "engine/ui/layout/grid.h"
#include "engine/ui/layout/stack.h"
#include "engine/ui/widgets/text.h"

namespace korvalen::ui {
namespace {

using LayoutTest = CanvasFixture;

TEST_F(LayoutTest, ACanvasMatchesOneSideUnlessThatHidesItsSmallestSize) {
    const struct {
        Canvas::Scaling scaling;
        Vec2 screen, expected;
    } cases[] = {
        {{{2560, 1440}, Canvas::Match::Height, {1920, 1440}}, {1680, 720}, {3360, 1440}},
        {{{2560, 1440}, Canvas::Match::Height, {1920, 1440}}, {960, 720}, {1920, 1440}},
        {{{2560, 1440}, Canvas::Match::Height, {1920, 1440}}, {480, 720}, {1920, 2880}},
        {{{1080, 1920}, Canvas::Match::Width}, {540, 1200}, {1080, 2400}},
    };
    // At a screen of 480 by 720, matching the height would leave 960 units of width, less than the
    // smallest 1920. The width decides instead: 4 units a pixel give 1920 by 2880. The canvas is
    // reused, so each case must replace both its scaling and the screen size.
    for (const auto& [scaling, screen, expected] : cases) {
        canvas.Get<Canvas>()->scaling = scaling;
        system.SetScreenSize(screen);
        EXPECT_EQ(RectOf(canvas).Size(), expected);
    }
}

TEST_F(LayoutTest, AScreenPositionCanBeSetBelowAScaledAndTurnedParent) {
    Rect& pad = AddStretched(canvas);
    pad.pivot = {0, 1};
    // The insets run left, top, right, bottom, while y counts upwards: the top edge is 720 - 20 =
    // 700.
    pad.SetInsets({10, 20, 30, 40});
    EXPECT_EQ(pad.ScreenBounds(), (Box{{10, 40}, {1250, 700}}));

    pad.Object().SetLocalScale(2);
    pad.Object().SetLocalRotation(AngleAxis(90, kForward));
    Rect& knob = AddRect(pad.Object(), {{0, 0}, {40, 10}});
    // The quarter turn swaps the knob's 40 by 10 and the scale doubles it, so it covers 20 by 80
    // pixels around this point.
    knob.SetScreenPosition({300, 200});
    EXPECT_LT(glm::distance(knob.ScreenBounds().min, Vec2(290, 160)), 0.01F);
    EXPECT_LT(glm::distance(knob.ScreenBounds().max, Vec2(310, 240)), 0.01F);
}

TEST_F(LayoutTest, ARowSharesSpareRoomAmongItsActiveStretchingChildren) {
    SceneObject& row = AddRect(canvas, {{0, 0}, {540, 100}}).Object();
    Stack& stack = row.Add<Stack>(kHorizontal);
    stack.spacing = 10;
    stack.padding = {10, 10, 10, 10};
    const Rect& fixed = AddRect(row, {{0, 0}, {100, 40}});
    AddRect(row, {{0, 0}, {100, 40}}).Object().SetActive(false);
    const Rect& narrow = AddStretched(row);
    Rect& badge = AddRect(row, {{5, 5}, {9, 9}});
    badge.ignoresLayout = true;
    Rect& wide = AddStretched(row);
    // Of 540 units, 20 go to padding, 20 to two gaps and 100 to the fixed child. The remaining 400
    // are shared 1 to 3. The inactive child and the badge take neither room nor a gap.
    wide.weight = 3;

    EXPECT_EQ(fixed.ScreenBounds(), (Box{{10, 30}, {110, 70}}));
    EXPECT_EQ(narrow.ScreenBounds(), (Box{{120, 10}, {220, 90}}));
    EXPECT_EQ(wide.ScreenBounds(), (Box{{230, 10}, {530, 90}}));
    EXPECT_EQ(badge.ScreenBounds(), (Box{{5, 5}, {9, 9}}));
    // The stack measures its children from the row's upper left corner, so y is negative.
    EXPECT_EQ(fixed.AnchoredPosition(), Vec2(60, -50));
}

TEST_F(LayoutTest, AColumnFitsTheGridsAndWrappedTextsInIt) {
    Rect& column = AddRect(canvas, {{0, 0}, {320, 0}});
    column.fitsHeight = true;
    column.Object().Add<Stack>(kVertical);
    SceneObject& grid = AddStretched(column.Object()).Object();
    grid.Add<Grid>(Vec2(100, 50)).spacing = 10;
    for (int cell = 0; cell < 4; ++cell) AddStretched(grid);
    // Three cells and two gaps fill the 320 exactly, so the fourth starts a second row: 50 + 10 +
    // 50 = 110.
    EXPECT_EQ(column.Size().y, 110);
    EXPECT_EQ(RectOf(grid.Child(3)).AnchoredPosition(), Vec2(50, -85));

    Text& text = AddStretched(column.Object()).Object().Add<Text>("Goal", TextStyle{.size = 80, .wraps = true});
    EXPECT_EQ(column.Size().y, 210);
    text.SetText("Goal Goal Goal");
    // Each word now takes a line of 100, which gives 110 + 300. The new text must reach the
    // column's height through its parents.
    EXPECT_EQ(column.Size().y, 410);
}

TEST_F(LayoutTest, AFittedCaptionGivesWayWhenItsRowIsTooShort) {
    SceneObject& row = AddRect(canvas, {{0, 0}, {200, 50}}).Object();
    row.Add<Stack>(kHorizontal);
    AddRect(row, {{0, 0}, {50, 50}});
    Rect& caption = AddStretched(row).Object().Add<Text>("Far too long a caption").GetRect();
    caption.fitsWidth = true;
    // The fixed child keeps its 50, and the caption gets the 150 left over instead of its full
    // text width.
    EXPECT_NEAR(caption.Size().x, 150, 0.01F);
}

}  // namespace
}  // namespace korvalen::ui
