#include "engine/camera/camera.h"

#include <gtest/gtest.h>

#include "engine/math/rotation.h"
#include "engine/test_scene.h"

namespace korvalen {
namespace {

struct CameraTest : testing::Test, TestScene {
    Camera& camera = scene.Root().AddChild("camera").Add<Camera>();

    SceneObject& At(Vec3 position) {
        SceneObject& object = scene.Root().AddChild("object");
        object.SetPosition(position);
        return object;
    }
};

TEST_F(CameraTest, ItBlendsToTheLastActivatedVirtualCameraAndBack) {
    At({0, 0, 0}).Add<VirtualCamera>();
    RunFrame();
    VirtualCamera& second = At({10, 0, 0}).Add<VirtualCamera>();
    RunFor(second.blendTime / 2);
    EXPECT_NEAR(camera.Object().Position().x, 5, 0.5);
    RunFor(1);
    EXPECT_FLOAT_EQ(camera.Object().Position().x, 10);
    second.Object().SetActive(false);
    RunFor(1);
    EXPECT_FLOAT_EQ(camera.Object().Position().x, 0);
}

TEST_F(CameraTest, AFollowedTargetIsCentredAtTheFramingDistanceAndMayVanish) {
    SceneObject& target = At({5, 1, 7});
    VirtualCamera& chase = At({0, 0, 0}).Add<VirtualCamera>();
    chase.Object().SetRotation(Euler(40, 30, 0));
    chase.follow = target;
    RunFrame();
    EXPECT_LT(glm::distance(camera.GetView(2).WorldToPicture(target.Position()), Vec3(0.5F, 0.5F, chase.distance)),
              0.01F);

    const Vec3 last = camera.Object().Position();
    target.Destroy();
    RunFrame();
    EXPECT_EQ(camera.Object().Position(), last);
}

}  // namespace
}  // namespace korvalen
