/*
 * Places the chest model and builds the four clips its animator plays: entrance, idle, unlock and
 * throw. Callbacks inside the clips drive the rest of the handler: they let taps count again, open
 * the way to the next state and bring out the loot. Height and overall size are animated on the
 * spawn object, squashing and rattling on the model below it, so the two never work against each
 * other on one transform.
 */
#include "engine/animation/animator.h"
#include "engine/math/rotation.h"
#include "engine/model/model.h"
#include "engine/particles/effect.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "frontend/chests/opening/chest_animation_handler.h"
#include "frontend/chests/opening/chest_opening_panel.h"

namespace korvalen {
namespace {

// The chest arrives large in the middle of the screen, and once it is open makes room for the cards.
constexpr float kDropHeight = 8;
constexpr float kClosedHeight = -2.1F, kClosedScale = 1.6F;
constexpr float kOpenHeight = -3.9F, kOpenScale = 1.15F;
constexpr float kHeading = 160;
constexpr float kLidOpenAngle = -105;

// Width makes up for height, so the body seems to keep its volume: 1.18 x 0.74 x 1.18 is about
// 1.03, and 0.9 x 1.2 x 0.9 about 0.97.
const Vec3 kSquashed{1.18F, 0.74F, 1.18F};
const Vec3 kStretched{0.9F, 1.2F, 0.9F};

// Scale 1 is the model's rest size; how large it looks comes from its parent, which has
// kClosedScale or kOpenScale.
Tween& SpringBack(SceneObject& body, float seconds) {
    return tween::Scale(body, 1, seconds).SetEase(Ease::OutElastic);
}

// The rolls are absolute angles on top of kHeading, not steps, so a list has to end on 0 to leave
// the chest upright.
void Rattle(Sequence& clip, SceneObject& body, std::initializer_list<float> rolls, float secondsEach) {
    for (const float roll : rolls) clip.Append(tween::RotateLocal(body, {0, kHeading, roll}, secondsEach));
}

}  // namespace

ChestAnimationHandler& ChestAnimationHandler::Build(SceneObject& stage, const std::string& prefab,
                                                    ChestOpeningPanel& panel) {
    SceneObject& place = stage.AddChild("chestSpawn_Position");
    place.SetLocalPosition({0, kDropHeight, 0});
    place.SetLocalScale(kClosedScale);

    auto& handler = place.Add<ChestAnimationHandler>(panel);
    handler._chestObject = SpawnModel(prefab, place);
    handler._chestObject->SetLocalRotation(AngleAxis(kHeading, kUp));
    handler._lid = handler._chestObject->Find("lid");
    handler.BuildAnimator();
    return handler;
}

// A trigger is not enough by itself: unlock also needs can_unlock, which the entrance sets, and
// throw needs unlocked, which the unlock clip sets at its end. Idle leads back to itself, so the
// rattle repeats while the chest waits.
void ChestAnimationHandler::BuildAnimator() {
    _animator = Object().Add<Animator>();
    _animator->AddState("entrance", [this](Sequence& clip) { AnimateEntrance(clip); })
        .AddState("idle", [this](Sequence& clip) { AnimateIdle(clip); })
        .AddState("unlock", [this](Sequence& clip) { AnimateUnlock(clip); })
        .AddState("throw", [this](Sequence& clip) { AnimateThrow(clip); })
        .AddTransition({.to = "unlock", .trigger = "unlock", .condition = "can_unlock"})
        .AddTransition({.to = "throw", .trigger = "throw", .condition = "unlocked"})
        .AddTransition({.from = "entrance", .to = "idle"})
        .AddTransition({.from = "idle", .to = "idle"});
}

void ChestAnimationHandler::AnimateEntrance(Sequence& clip) {
    SceneObject& body = *_chestObject;
    body.SetLocalScale(kStretched);
    // The fall ends at 0.38 s and the squash at 0.45 s, and the spring back lasts until 1.15 s.
    // SetCanUnlock comes at 0.65 s, so the player can tap before the chest has come to rest.
    clip.Append(tween::MoveLocalY(Object(), kClosedHeight, 0.38F).SetEase(Ease::InQuad))
        .AppendCallback([this] { SpawnEffect("effects/chest_landing.json", Object()); })
        .Append(tween::Scale(body, kSquashed, 0.07F))
        .Append(SpringBack(body, 0.7F))
        .InsertCallback(0.65F, [this] { SetCanUnlock(); });
}

void ChestAnimationHandler::AnimateIdle(Sequence& clip) {
    clip.AppendInterval(0.7F);
    Rattle(clip, *_chestObject, {4, -4, 3, -2, 0}, 0.07F);
}

void ChestAnimationHandler::AnimateUnlock(Sequence& clip) {
    constexpr float kBurstTime = 0.42F;
    SceneObject& body = *_chestObject;
    // The divisor is the number of rolls: seven of 0.06 s end exactly at the burst. A roll added
    // or removed has to change it too.
    Rattle(clip, body, {3, -4, 5, -6, 7, -7, 0}, kBurstTime / 7);
    // The lid turns from 0.42 to 0.67 s, then the chest sinks and shrinks until 1.02 s, just when
    // the spring back ends, and SetUnlocked follows. The lid's turn is relative, so playing this
    // clip twice would open it twice as far.
    clip.Insert(0, tween::Scale(body, kSquashed, kBurstTime))
        .InsertCallback(kBurstTime,
                        [this] {
                            SpawnEffect("effects/chest_burst.json", Object());
                            SpawnEffect("effects/chest_glow.json", *_chestObject);
                            _panel.Flash();
                        })
        .Insert(kBurstTime, SpringBack(body, 0.6F))
        .Insert(kBurstTime, tween::RotateLocalBy(*_lid, {kLidOpenAngle, 0, 0}, 0.25F).SetEase(Ease::OutBack))
        .Insert(kBurstTime + 0.25F, tween::MoveLocalY(Object(), kOpenHeight, 0.35F).SetEase(Ease::InOutQuad))
        .Insert(kBurstTime + 0.25F, tween::Scale(Object(), kOpenScale, 0.35F).SetEase(Ease::InOutQuad))
        .AppendCallback([this] { SetUnlocked(); });
}

// The entry is looked at while the clip is built, because SpawnCard removes it from _loots partway
// through.
void ChestAnimationHandler::AnimateThrow(Sequence& clip) {
    // A new car takes a longer breath, and is left standing for longer.
    const bool isNewCar = !_loots.empty() && _loots.front().loot.IsNewCar();
    SceneObject& body = *_chestObject;
    if (isNewCar) Rattle(clip, body, {3, -3, 5, -5, 7, -7, 9, -9, 0}, 0.06F);
    // Taps count again 0.56 s after the start for a card (0.08 + 0.08 + 0.4), and after 1.6 s for
    // a new car, with 0.54 s of rattling before and 0.5 s of rest after.
    clip.Append(tween::Scale(body, kSquashed, 0.08F))
        .AppendCallback([this] {
            SpawnEffect("effects/chest_throw.json", Object());
            SpawnCard();
        })
        .Append(tween::Scale(body, kStretched, 0.08F))
        .Append(SpringBack(body, 0.4F))
        .AppendInterval(isNewCar ? 0.5F : 0)
        .AppendCallback([this] { SetCanPlay(true); });
}

}  // namespace korvalen
