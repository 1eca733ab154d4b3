#include "client/gui/general/button_demo_master.h"

#include "client/gui/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace korvalen {

using namespace kit;

namespace {

struct Demo {
    const char* name;  // of its trigger and its icon
    const char* hint;
    Color color;
    float holdSeconds;
    Ease drive;
};

constexpr Demo kDemos[] = {
    {"dash", "Tap DASH to smash the ball!", theme::kAwayTeam, 0.35F, Ease::InCubic},
    {"nitro", "Hold NITRO for extra speed!", theme::kHomeTeam, 0.9F, Ease::InSine},
};

struct Stage {
    Widget<ui::Image> car;
    Widget<ui::Image> ball;
    Widget<ui::Image> button;
    Widget<ui::Image> icon;
    Widget<ui::Text> hint;
};

Stage BuildStage(SceneObject& root) {
    const Widget pitch = Patch(root, "", Color::Rgb(0x45AE4A),
                               {.radius = 44, .gradient = 0.15F, .lip = 12, .outline = 6, .outlineColor = theme::kInk});
    const Widget lane = Group(pitch.AlongTop(300)).Inset(8).With<ui::Mask>();
    Picture(lane, "", "pictures/demo_pitch.svg");
    const Widget button =
        Patch(root, "", kWhite, ButtonShape(ui::kFullyRound)).At(kBottomRight, {40, 90}).Size(190).Pivot(kCenter);
    return {.car = Picture(lane, "", "pictures/demo_car.svg").At(kBottomLeft, {10, 30}).Size(300, 150),
            .ball = Icon(lane, "ball").At(kBottomLeft, {640, 125}).Size(180).Pivot(kCenter),
            .button = button,
            .icon = Icon(button, "dash").Inset({30, 24, 30, 36}),
            .hint = Heading(root, "", "", {theme::kBodyText}).AlongBottom(80, -90)};
}

void Perform(const Demo& demo, const Stage& stage, Sequence& clip) {
    stage.button->SetColor(demo.color);
    stage.icon->SetPicture(IconAsset(demo.name));
    stage.hint->SetText(demo.hint);
    for (SceneObject* actor : {&stage.car.Object(), &stage.ball.Object()}) actor->SetLocalPosition(Vec3(0));
    stage.button.Object().SetLocalScale(1);

    clip.AppendInterval(0.4F)
        .Append(tween::Scale(stage.button, 0.82F, 0.08F))
        .Append(tween::MoveLocalX(stage.car, 260, demo.holdSeconds).SetEase(demo.drive))
        .Append(tween::MoveLocal(stage.ball, {420, 130, 0}, 0.5F))
        .Join(tween::RotateLocalBy(stage.ball, {0, 0, -360}, 0.5F))
        .Join(tween::MoveLocalX(stage.car, 340, 0.5F))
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
        animator.AddState(demo.name, [&demo, stage](Sequence& clip) { Perform(demo, stage, clip); });
        animator.AddTransition({.to = demo.name, .trigger = demo.name});
    }
    ButtonDemoMaster& master = *root.With<ButtonDemoMaster>();
    master._animator = animator;
    return master;
}

void ButtonDemoMaster::PlayAnimation() {
    _animator->SetTrigger(GetScene().GetRandom().Pick(kDemos).name);
}

}  // namespace korvalen
