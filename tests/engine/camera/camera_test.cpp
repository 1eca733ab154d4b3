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

// A chase camera behind a car and the point that it looks at, as a match films its own goal end.
TEST_F(CameraTest, ABoundedCameraRisesForTheGroundItLostAndKeepsItsTargetClearOfTheBottom) {
    struct Case {
        Vec3 car;
        float aimAhead;
        bool isHeld;
        float lowestSeen;  // in the picture, from its bottom
    };
    // The last looks at a point in the net behind the held camera, which tilts no further than its picture allows.
    for (const Case& shot : {Case{{0, 0, 0}, 14, false, 0.14F}, Case{{6, 0, -38}, 14, true, 0.14F},
                             Case{{-20, 0, -41}, 14, true, 0.14F}, Case{{2, 0, -45}, -4, true, 0}}) {
        SceneObject& car = At(shot.car);
        SceneObject& aim = At(shot.car + Vec3(0, 0, shot.aimAhead));
        VirtualCamera& chase = At({0, 0, 0}).Add<VirtualCamera>();
        chase.Object().SetRotation(Euler(41, 0, 0));
        chase.distance = 33;
        chase.follow = car;
        chase.lookAt = aim;
        chase.bounds = Bounds{{-18, 0, -48}, {18, 100, 48}};
        chase.climb = 1;
        chase.lowestFollowed = 0.15F;
        RunFrame();

        const Vec3 wanted = shot.car - chase.Object().Forward() * chase.distance;
        const Vec3 place = camera.Object().Position();
        const float lost = glm::length(Vec2(wanted.x - place.x, wanted.z - place.z));
        EXPECT_EQ(lost > 0.01F, shot.isHeld);
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(place, chase.bounds->min)));
        EXPECT_TRUE(glm::all(glm::lessThanEqual(place, chase.bounds->max)));
        EXPECT_NEAR(place.y, wanted.y + lost, 0.01F);
        const View view = camera.GetView(16.0F / 9);
        const Vec3 seen = view.WorldToPicture(shot.car);
        EXPECT_GE(seen.y, shot.lowestSeen);
        EXPECT_LE(seen.y, 1);
        // The top of the picture is towards the far end, and its bottom never looks back behind the camera.
        EXPECT_GT(view.Up().z, 0);
        EXPECT_GE((view.Forward() - view.Up() * std::tan(glm::radians(view.lens.fieldOfView / 2))).z, -0.01F);
        chase.Object().Destroy();
    }
}

// Out on a wing, a camera whose aim is held near the middle turns away from the stand beside it.
TEST_F(CameraTest, ACameraLooksAtItsTargetOnlyWithinItsLookBounds) {
    SceneObject& target = At({30, 0, 0});
    VirtualCamera& chase = At({30, 20, -40}).Add<VirtualCamera>();
    chase.lookAt = target;
    chase.lookBounds = Bounds{{-6, 0, -50}, {6, 50, 50}};
    RunFrame();
    const View view = camera.GetView(16.0F / 9);
    EXPECT_NEAR(view.WorldToPicture({6, 0, 0}).x, 0.5F, 0.01F);
    EXPECT_LT(view.Forward().x, 0);

    chase.lookBounds.reset();
    RunFor(1);
    EXPECT_NEAR(camera.GetView(16.0F / 9).WorldToPicture(target.Position()).x, 0.5F, 0.01F);
}

}  // namespace
}  // namespace korvalen
