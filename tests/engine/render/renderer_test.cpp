/*
 * Draws three unlit balls, one behind the other, into an offscreen window and compares single
 * pixels of the picture. The window is created first and bound before anything is drawn.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/geometry/shapes.h"
#include "engine/host/window.h"
#include "engine/render/environment.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/test_scene.h"
#include "engine/text/fonts.h"

namespace korvalen {
namespace {

TEST(RendererTest, SurfacesHideAndBlendByDepthBeforeTheBackdropAndPhotographOnNothing) {
    const PixelSize size{64, 64};
    const Window window({.size = size, .offscreen = true});
    TestScene world;
    Fonts fonts(world.assets);
    Renderer renderer(world.assets, fonts);
    SceneObject& root = world.scene.Root();
    root.AddChild("camera").Add<Camera>().orthographic = true;
    root.Add<Environment>(Lighting{.backdrop = Backdrop{kBlack, kBlack}});
    const auto addBall = [&](Vec3 position, Color color) -> SceneObject& {
        const std::vector<Material> materials{{.color = color, .shading = Shading::Unlit}};
        SceneObject& ball = root.AddChild("ball");
        ball.Add<MeshRenderer>(std::make_shared<Mesh>(MakeSphere(1.5F, 16)), materials);
        ball.SetPosition(position);
        return ball;
    };
    // The balls are added from near to far, so drawing them in this order would let the red one
    // cover the translucent blue one.
    addBall({2.5F, 2.5F, 5}, {0, 0, 1, 0.2F});
    const SceneObject& red = addBall({2.5F, 2.5F, 10}, {1, 0, 0, 1});
    addBall({2.5F, 2.5F, 15}, {0, 1, 0, 1});

    window.Bind();
    // The photograph shows the red ball alone, without the blue one in front of it, and leaves the
    // corner empty.
    const Bitmap photo = renderer.Photograph(red, {32, 32});
    EXPECT_EQ(photo.At(16, 16), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(photo.At(0, 0), Pixel{});

    renderer.Draw(world.scene, size);
    const Bitmap frame = window.Screenshot();
    // Blue at 0.2 over red gives 0.8 * 255 = 204 red and 0.2 * 255 = 51 blue. Green stays hidden
    // behind red.
    EXPECT_EQ(frame.At(48, 16), (Pixel{204, 0, 51, 255}));
    EXPECT_EQ(frame.At(16, 48), (Pixel{0, 0, 0, 255}));
}

}  // namespace
}  // namespace korvalen
