/*
 * Plays a looping scene in which a button is pressed, a car drives up and a ball flies off. Build
 * sets the stage once and gives the animator one state for each entry of kDemos, with a trigger of
 * the same name. PlayAnimation fires one of those triggers, and Perform then dresses the shared
 * stage for that demo and fills the clip.
 */
#include "client/gui/general/button_demo_master.h"

#include "client/gui/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace korvalen {

using namespace kit;

namespace {

// What sets one demonstration apart from the other: holdSeconds is how long the car's run to the
// ball takes, and drive is how it gathers speed. The name serves as the animator's state as well.
struct Demo {
    const char* name;  // of its trigger and its icon
    const char* hint;
    Color color;
    float holdSeconds;
    Ease drive;
};

// The states keep references to these entries, which is sound because the array lasts as long as
// the program.
constexpr Demo kDemos[] = {
    {"dash", "Tap DASH to smash the ball!", theme::kAwayTeam, 0.35F, Ease::InCubic},
    {"nitro", "Hold NITRO for extra speed!", theme::kHomeTeam, 0.9F, Ease::InSine},
};

// A real car and ball, photographed from the side as the match's sun lights them, and their shadows on the grass.
constexpr Vec3 kSideView{12, 110, 0};
constexpr const char* kCarModel = "models/cars/car_01.json";
constexpr const char* kBallModel = "models/balls/ball_00.json";

// The parts that both demonstrations share and that Perform changes.
struct Stage {
    Widget<ui::Image> car;
    Widget<ui::Image> carShadow;
    Widget<ui::Image> ball;
    Widget<ui::Image> ballShadow;
    Widget<ui::Image> button;
    Widget<ui::Image> icon;
    Widget<ui::Text> hint;
};

// The picture starts with no asset and only supplies the image into which the model's portrait
// goes.
Widget<ui::Image> Photo(SceneObject& parent, const char* model) {
    const Widget photo = Picture(parent, "", "");
    ShowModelPortrait(*photo, model, 1, kSideView);
    return photo;
}

Stage BuildStage(SceneObject& root) {
    const Widget pitch = Patch(root, "", Color::Rgb(0x45AE4A),
                               {.radius = 44, .gradient = 0.15F, .lip = 12, .outline = 6, .outlineColor = theme::kInk});
    // The mask cuts off what leaves the lane. The ball starts at 640 and travels 420, past the
    // lane's width of 884, so it flies out of view.
    const Widget lane = Group(pitch.AlongTop(300)).Inset(8).With<ui::Mask>();
    Picture(lane, "", "pictures/demo_pitch.svg");
    const Widget button =
        Patch(root, "", kWhite, ButtonShape(ui::kFullyRound)).At(kBottomRight, {40, 90}).Size(190).Pivot(kCenter);
    // The shadows come first, so that the car and the ball stand on them.
    const Widget carShadow = Picture(lane, "", "pictures/demo_shadow.svg").At(kBottomLeft, {50, 24}).Size(270, 40);
    // The centred pivot makes the shadow shrink towards its middle, from 160 wide to 88 at a scale
    // of 0.55.
    const Widget ballShadow =
        Picture(lane, "", "pictures/demo_shadow.svg").At(kBottomLeft, {640, 44}).Size(160, 34).Pivot(kCenter);
    return {.car = Photo(lane, kCarModel).At(kBottomLeft, {40, 28}).Size(280, 219),
            .carShadow = carShadow,
            .ball = Photo(lane, kBallModel).At(kBottomLeft, {640, 112}).Size(184, 144).Pivot(kCenter),
            .ballShadow = ballShadow,
            .button = button,
            .icon = Icon(button, "dash").Inset({30, 24, 30, 36}),
            .hint = Heading(root, "", "", {theme::kBodyText}).AlongBottom(80, -90)};
}

void Perform(const Demo& demo, const Stage& stage, Sequence& clip) {
    stage.button->SetColor(demo.color);
    stage.icon->SetPicture(IconAsset(demo.name));
    stage.hint->SetText(demo.hint);
    // Both clips use one stage, so each begins by undoing what the other may have left moved or
    // scaled. A tween of some further property needs its reset here too.
    for (SceneObject* actor :
         {&stage.car.Object(), &stage.carShadow.Object(), &stage.ball.Object(), &stage.ballShadow.Object()}) {
        actor->SetLocalPosition(Vec3(0));
    }
    stage.ballShadow.Object().SetLocalScale(1);
    stage.button.Object().SetLocalScale(1);

    // The ball leaves the grass in an arc, and its shadow runs on below it and shrinks as it rises.
    constexpr float kFlight = 0.5F;
    // Append starts a new step and Join runs along with the latest one. Dash takes 0.4 + 0.08 +
    // 0.35 + 0.5 + 0.4 = 1.73 seconds a round and nitro, with its hold of 0.9, takes 2.28. The
    // button's release takes 0.2 of the flight's 0.5 and adds nothing.
    clip.AppendInterval(0.4F)
        .Append(tween::Scale(stage.button, 0.82F, 0.08F))
        .Append(tween::MoveLocalX(stage.car, 260, demo.holdSeconds).SetEase(demo.drive))
        .Join(tween::MoveLocalX(stage.carShadow, 260, demo.holdSeconds).SetEase(demo.drive))
        .Append(tween::MoveLocalX(stage.ball, 420, kFlight))
        .Join(tween::MoveLocalY(stage.ball, 130, kFlight).SetEase(Ease::OutQuad))
        .Join(tween::MoveLocalX(stage.ballShadow, 420, kFlight))
        .Join(tween::Scale(stage.ballShadow, 0.55F, kFlight))
        .Join(tween::MoveLocalX(stage.car, 340, kFlight))
        .Join(tween::MoveLocalX(stage.carShadow, 340, kFlight))
        .Join(tween::Scale(stage.button, 1, 0.2F).SetEase(Ease::OutBack))
        .AppendInterval(0.4F)
        .SetLoops(Tween::kEndless)
        .SetUnscaled();
}

}  // namespace

ButtonDemoMaster& ButtonDemoMaster::Build(SceneObject& parent) {
    const Widget root = Group(parent, "_demoMaster").Size(900, 400);
    const Stage stage = BuildStage(root);
    Animator& animator = *root.With<Animator>();
    for (const Demo& demo : kDemos) {
        // The stage is captured by value, since the local one is gone when Build returns, long
        // before a clip is made.
        animator.AddState(demo.name, [&demo, stage](Sequence& clip) { Perform(demo, stage, clip); });
        animator.AddTransition({.to = demo.name, .trigger = demo.name});
    }
    ButtonDemoMaster& master = *root.With<ButtonDemoMaster>();
    // PlayAnimation relies on this handle, so a master has to come from Build and not be added to
    // an object directly.
    master._animator = animator;
    return master;
}

void ButtonDemoMaster::PlayAnimation() {
    // Picks from the same table that named the triggers, so a new entry in kDemos joins the draw
    // with no change here.
    _animator->SetTrigger(GetScene().GetRandom().Pick(kDemos).name);
}

}  // namespace korvalen
