/*
 * Draws canvas widgets into an offscreen window and checks single pixels of the screenshot. Draw
 * renders the canvas and keeps the picture in `frame`, which At reads, so a check sees the scene
 * as it was at the last Draw.
 */
#include "engine/gpu/draw_state.h"
#include "engine/host/window.h"
#include "engine/ui/canvas_fixture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "support/log_capture.h"

namespace korvalen::ui {
namespace {

constexpr Pixel kNothing{0, 0, 0, 255}, kRed{255, 0, 0, 255};

struct OffscreenWindow {
    Window window{{.offscreen = true}};
};

// The window is the first base, so it is built before the canvas fixture and destroyed after it.
struct PaintingTest : OffscreenWindow, CanvasFixture {
    Bitmap frame;

    // The nth square of 100 pixels along the bottom of the screen.
    Image& AddSquare(int place) {
        Image& image = AddRect(canvas, Box{{0, 0}, {100, 100}}.Moved({100 * place, 0})).Object().Add<Image>();
        image.SetColor({1, 0, 0, 1});
        return image;
    }

    void Draw() {
        window.Bind();
        ClearTarget({0, 0, 0, 1});
        system.Draw();
        frame = window.Screenshot();
    }

    // Counts y up from the bottom, while the bitmap's rows start at the top: y 0 reads row height
    // - 1.
    Pixel At(int x, int y) const { return frame.At(x, frame.size.height - 1 - y); }
};

// Squares 0 to 3 are probed on both sides of an edge. Square 0 has lost the corner at (5, 5),
// which is about 49 pixels from the centre (40, 40) of a corner circle of radius 40. Square 1 is
// filled for 25 pixels, so x 120 is red and 130 is not.
TEST_F(PaintingTest, ShapesAreRoundedFilledMaskedFadedAndGreyed) {
    AddSquare(0).SetShape({.radius = 40});
    AddSquare(1).SetFillAmount(0.25F);
    Image& ring = AddSquare(2);
    ring.SetShape({.radius = kFullyRound, .thickness = 20});
    ring.SetFillDirection(Fill::Direction::Clockwise);
    ring.SetFillAmount(0.5F);
    AddSquare(3).Object().SetParent(AddRect(canvas, {{0, 0}, {350, 50}}).Object().Add<Mask>().Object());
    AddSquare(4).Object().Add<CanvasGroup>().SetAlpha(0.2F);
    AddSquare(5).Object().Add<Button>().SetInteractable(false);
    Draw();

    for (const auto& [x, y] : {std::pair(50, 50), {1, 50}, {120, 50}, {290, 50}, {340, 40}}) {
        EXPECT_EQ(At(x, y), kRed) << x << ',' << y;
    }
    for (const auto& [x, y] : {std::pair(5, 5), {130, 50}, {210, 50}, {255, 50}, {360, 40}, {340, 60}}) {
        EXPECT_EQ(At(x, y), kNothing) << x << ',' << y;
    }
    // An alpha of 0.2 over black leaves 0.2 * 255 = 51 of red.
    EXPECT_EQ(At(450, 50), (Pixel{51, 0, 0, 255}));
    EXPECT_NEAR(At(550, 50).r, At(550, 50).g, 10);
}

TEST_F(PaintingTest, PicturesAndTextsSurviveAnAtlasThatOverflowsAndAMissingPictureIsOnlyLogged) {
    const LogCapture log;
    AddSquare(0).SetPicture("icons/coin.svg");
    AddSquare(1).SetPicture("icons/missing.svg");
    AddRect(canvas, {{200, 0}, {300, 100}})
        .Object()
        .Add<Text>("I", TextStyle{.size = 100, .weight = FontWeight::Black});
    Draw();
    const Bitmap before = frame;
    EXPECT_GT(At(50, 50).r, 200);
    EXPECT_EQ(At(250, 50), (Pixel{255, 255, 255, 255}));
    EXPECT_TRUE(log.Contains("icons/missing.svg"));

    SceneObject& crowd = AddStretched(canvas).Object();
    crowd.Add<Text>("ABCDEFGHJKLMNOPQRSTUVWXYZ", TextStyle{.size = 1400});
    Draw();
    crowd.Destroy();
    Draw();
    EXPECT_TRUE(frame.pixels == before.pixels);
}

}  // namespace
}  // namespace korvalen::ui
