/*
 * Checks the order of component callbacks, routines and timed calls, and how poses and services
 * follow the scene's objects. A Witness appends a word to a shared diary at each noted callback or
 * step, and a test compares the words gathered since it last took them.
 */
#include <gtest/gtest.h>

#include "engine/math/rotation.h"
#include "engine/test_scene.h"

namespace korvalen {
namespace {

// Writes down every callback that it gets.
class Witness : public Component {
public:
    explicit Witness(std::string& diary) : _diary(diary) {}

    std::function<void()> onUpdate;

    // Runs up to the first wait as soon as it is started. The inner routine must finish before the
    // last note is written.
    Routine Steps() {
        Note("first");
        co_await NextFrame();
        co_await InnerSteps();
        Note("last");
    }

private:
    Routine InnerSteps() {
        Note("inner");
        co_await Wait(1);
        Note("scaled");
        co_await WaitRealtime(1);
    }

    void Note(std::string_view what) { _diary.append(what).append(" "); }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Update() override {
        if (onUpdate) onUpdate();
    }

    std::string& _diary;
};

struct Diary {
    std::string diary;
    // Empties the diary as it reads it, so each expectation sees only what is new.
    std::string News() { return std::exchange(diary, {}); }
};

// Bases are destroyed in reverse order, so the diary outlives the scene and the witnesses that
// hold a reference to it.
struct SceneTest : testing::Test, Diary, TestScene {
    Witness& AddStartedWitness() {
        auto& witness = scene.Root().AddChild("witness").Add<Witness>(diary);
        RunFrame();
        News();
        return witness;
    }
};

TEST_F(SceneTest, AComponentWakesWhenItsTemplateIsBuiltAndItsObjectIsActive) {
    SceneObject& panel = scene.Root().Instantiate("panel", [&](SceneObject& object) {
        object.AddChild("shown").Add<Witness>(diary);
        object.AddChild("hidden").Add<Witness>(diary).Object().SetActive(false);
        diary += "built ";
    });
    RunFrame();
    EXPECT_EQ(News(), "built awake enable start ");

    panel.SetActive(false);
    // The panel above is still inactive, so this wakes nothing yet. Once the panel is active, the
    // shown witness is only enabled again, while the hidden one goes through its first awake,
    // enable and start.
    panel.Find("hidden")->SetActive(true);
    EXPECT_EQ(News(), "disable ");
    panel.SetActive(true);
    RunFrame();
    EXPECT_EQ(News(), "enable awake enable start ");
}

TEST_F(SceneTest, AComponentMayDestroyItsOwnAncestorDuringTheFrame) {
    SceneObject& parent = scene.Root().AddChild("parent");
    const Handle<Witness> first = parent.AddChild("first").Add<Witness>(diary);
    const Handle<Witness> second = parent.AddChild("second").Add<Witness>(diary);
    second->onUpdate = [] { ADD_FAILURE() << "updated after its destruction"; };
    first->onUpdate = [&] {
        News();
        // The running lambda is stored in a component that this destroys, and it goes on using its
        // captures. The handle must be empty at once, but the component's memory has to last until
        // the update returns.
        parent.Destroy();
        EXPECT_FALSE(first);
    };
    RunFor(0.1F);
    EXPECT_EQ(News(), "disable disable destroy destroy ");
    EXPECT_THROW(*second, std::logic_error);
    EXPECT_EQ(scene.CountObjects(), 0U);
}

TEST_F(SceneTest, ARoutineWaitsOnScaledAndRealTime) {
    Witness& witness = AddStartedWitness();
    scene.SetTimeScale(0.5F);
    witness.StartRoutine(witness.Steps());
    EXPECT_EQ(News(), "first ");
    // The first of these 128 frames is spent on NextFrame. The other 127 bring 127/128 of a scaled
    // second at half speed, one frame short of the wait. The real second that follows falls short
    // by one frame in the same way, which the single RunFrame makes up.
    RunFor(2);
    EXPECT_EQ(News(), "inner ");
    RunFor(1);
    EXPECT_EQ(News(), "scaled ");
    RunFrame();
    EXPECT_EQ(News(), "last ");
}

TEST_F(SceneTest, DeactivationStopsRoutinesButOnlyDestructionStopsTimedCalls) {
    Witness& witness = AddStartedWitness();
    witness.StartRoutine(witness.Steps());
    // Ticks fall at 0.5 and 1.5 seconds, both while the object is inactive. The next, at 2.5,
    // comes after its destruction.
    witness.InvokeRepeating("tick", 0.5F, 1, [&] { diary += "tick "; });
    witness.Invoke("cancelled", 1, [&] { diary += "cancelled "; });
    witness.CancelInvoke("cancelled");
    witness.Object().SetActive(false);
    RunFor(2);
    witness.Object().Destroy();
    RunFor(2);
    EXPECT_EQ(News(), "first disable tick tick destroy ");
}

TEST_F(SceneTest, WorldPosesFollowTheHierarchy) {
    SceneObject& stand = scene.Root().AddChild("stand");
    SceneObject& car = stand.AddChild("car");
    car.SetLocalPosition({0, 0, 1});
    EXPECT_EQ(car.Position(), Vec3(0, 0, 1));
    stand.SetLocalScale(2);
    stand.SetLocalRotation(Euler(0, 90, 0));
    car.SetLocalRotation(Euler(-30, 0, 10));

    // Turned by 90 degrees and doubled by the stand, the local (0, 0, 1) becomes (2, 0, 0). A
    // pitch of -30 reads back as 330, and a rotation made from a direction alone has no roll.
    car.SetParent(scene.Root(), SceneObject::KeepPose::World);
    EXPECT_LT(glm::distance(car.LocalPosition(), {2, 0, 0}), 1e-4F);
    EXPECT_LT(glm::distance(EulerAngles(car.LocalRotation()), {330, 90, 10}), 1e-3F);
    EXPECT_LT(glm::distance(EulerAngles(LookRotation(car.Forward())), {330, 90, 0}), 1e-3F);
    EXPECT_EQ(car.LocalScale(), Vec3(2));
}

TEST_F(SceneTest, AServiceIsForgottenWithItsProvider) {
    Witness& witness = AddStartedWitness();
    scene.Services().Provide<Component>(witness);
    EXPECT_EQ(&scene.Services().Get<Component>(), &witness);
    witness.Object().Destroy();
    EXPECT_EQ(scene.Services().Find<Component>(), nullptr);
}

}  // namespace
}  // namespace korvalen
