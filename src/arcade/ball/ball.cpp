/*
 * Moves the ball through play: contacts push it, a car with a power-up can carry it, and timed
 * routines take it off the field and bring it back. Off the field it is kinematic with its skin
 * hidden, and Launch undoes both. A goal runs OnGoal, which credits a car and starts
 * ResetAfterGoal; that routine checks the shared gameState after each wait, because the match may
 * have been left meanwhile. Build must come before anything else.
 */
#include "arcade/ball/ball.h"

#include "arcade/arena/arena.h"
#include "arcade/cameras/match_cameras.h"
#include "arcade/car/rocket_car.h"
#include "arcade/effects/effects.h"
#include "arcade/ground.h"
#include "arcade/hooks.h"
#include "arcade/match/game_manager.h"
#include "arcade/match/players_manager.h"
#include "arcade/settings/settings_manager.h"
#include "arcade/tags.h"
#include "base/data_node.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar.h"
#include "engine/model/model.h"
#include "profile/data/data_manager.h"
#include "services/menus/tell.h"

namespace korvalen::arcade {

namespace {

constexpr char kGoalEffect[] = "effects/goal_burst.json";
constexpr float kLaunchImpulse = 25;
constexpr float kMarkerHeight = 0.1F;
constexpr float kTutorialDrop = 5;

// The share of the way to its place that a held ball covers in a second.
constexpr float kHoldRate = 25;

constexpr float kSettleSeconds = 0.1F;
constexpr float kCountDownSeconds = 3;
constexpr float kSecondsInGoal = 2;
constexpr float kSummonSeconds = 4;

GameManager& Game() {
    return *GameManager::Instance();
}

bool IsGoalState() {
    return Game().gameState == GameState::goal;
}

}  // namespace

void Ball::Build(const DataNode& node) {
    for (const DataNode& skin : node["skins"].Elements(kBallOrder.size())) _skins.push_back(skin.As<BallSkin>());
    node.Get("ballStartPosition", _startPosition);
    node.Get("bounceSpeed", _bounceSpeed);
    node.Get("startForceMultiplier", _startForceMultiplier);
    node.Get("cameraDamp", _cameraDamp);
    node.Get("canChangeBallWithSpace", canChangeBallWithSpace);

    // Kinematic until Launch or the tutorial's drop releases it, so the new ball hangs at its
    // start position.
    BodySettings body{.tag = tag::kBall, .motion = Motion::Kinematic};
    node.Get("body", body);
    Object().SetPosition(_startPosition);
    _body = Object().Add<RigidBody>(body);
    _body->onCollisionEnter.Subscribe(*this, [this](const Collision& collision) { OnCollisionEnter(collision); });
    _skin = Object().AddChild("skin");
    // The markers are siblings of the ball, not children, so its rolling does not turn them.
    groundProjection = Object().Parent()->AddChild("groundProjection");
    carLookAtRootTransform = Object().Parent()->AddChild("carLookAtRootTransform");
    // Comes last, as it needs the skins, the body and the skin object made above.
    OnChangeBall();
}

void Ball::SetBallWithID(int id) {
    // The id is a place in kBallOrder, not a BallType value: id 5 is the tennis ball, whose enum
    // value is 6.
    if (id >= 0 && id < std::ssize(kBallOrder)) balltype = kBallOrder[id];
    OnChangeBall();
}

void Ball::ChangeBall() {
    constexpr int kCount = kBallOrder.size();
    if (canChangeBallWithSpace) _ballNo = (_ballNo + 1) % kCount;
    // Points wrap round the 12 balls, so 14 points give id 2.
    SetBallWithID(canChangeBallWithSpace ? _ballNo : DataManager::Instance()->GetTotalPoint() % kCount);
}

void Ball::OnChangeBall() {
    const BallSkin& skin = _skins.at(static_cast<size_t>(balltype));
    _skin->DestroyChildren();
    _skin->SetLocalScale(skin.scale);
    SpawnModel(skin.model, *_skin);

    // Kept across the change of body, so that a ball swapped in flight flies on at the same speed.
    // Only mass and collider differ in the new settings.
    const Vec3 velocity = _body->Velocity();
    BodySettings body = _body->Settings();
    body.mass = skin.mass;
    body.collider = skin.collider;
    _body->Reconfigure(body);
    _body->SetVelocity(velocity);
}

// A press lasts one frame, which may have no physics step or several.
void Ball::Update() {
    if (GetScene().Services().Get<InputState>().WasPressed(Key::Space)) ChangeBall();
}

void Ball::FixedUpdate() {
    if (_holder) FollowHolder();
    MoveMarkers();
}

void Ball::MoveMarkers() {
    groundProjection->SetPosition(Flat(_body->Position()) + kUp * kMarkerHeight);
    const Handle<RocketCar>& car = PlayersManager::Instance()->currentPlayer;
    // With no player car the ground marker still follows the ball, but the camera root stays where
    // it was.
    if (!car) return;

    SceneObject& root = *carLookAtRootTransform;
    root.SetPosition(car->Body().Position());
    const float yaw = EulerAngles(root.Rotation()).y;
    const float wanted = EulerAngles(LookRotation(Flat(groundProjection->Position() - root.Position()))).y;
    // Turns the shorter way and by a limited step. From 350 toward 10 degrees the difference is
    // 20; at 100 degrees a second, a step of 0.02 s turns it 2 degrees, to 352.
    root.SetRotation(Euler(0, yaw + MoveTowards(0, DeltaAngle(yaw, wanted), _cameraDamp * Time().deltaTime), 0));
}

void Ball::OnCollisionEnter(const Collision& collision) {
    if (collision.other.HasTag(tag::kCar)) OnCarTouch(*collision.other.Object().Get<RocketCar>(), collision.normal);

    // Only a goal's reset would bring the ball back.
    if (collision.other.HasTag(tag::kGoalBackWall) && IsGoalState()) {
        PlayEffect(kGoalEffect, _body->Position());
        Vanish();
    }
    if (collision.other.HasTag(tag::kBounce)) {
        PlayEffect("effects/contact_sparks.json", collision.point).SetRotation(Quat(kUp, collision.normal));
        // Flattened, so a wall pushes the ball sideways without lifting it, and at half the
        // strength of a car's touch.
        _body->AddImpulse(Flat(collision.normal) * (_bounceSpeed / 2));
    }
}

void Ball::OnCarTouch(RocketCar& car, const Vec3& normal) {
    theLastCarThatTouchedMe = car;
    if (car.IsPlayer()) Game().Vibrate(Haptic::LightImpact);
    // A car without a power-up only knocks the ball, even one that another car holds.
    if (!car.isHavePowerUp) return _body->AddImpulse(Flat(normal) * _bounceSpeed);
    // The holder keeps touching the ball it carries. Without this check, StickEffectStart would
    // release it first and so clear the holder's own isHavePowerUp.
    if (!car.haveBall) StickEffectStart(car);
}

void Ball::StickEffectStart(RocketCar& car) {
    // Frees the ball from the previous holder, so no two cars have haveBall set by this ball.
    StickEffectStop();
    _holder = car;
    car.haveBall = true;
}

// The ball is drawn along rather than fixed to the car, so that walls still stop it and goals still see it.
void Ball::FollowHolder() {
    const RigidBody& car = _holder->Body();
    const Vec3 place = _holder->BallStickPosition() + (car.Forward() + kUp) * Radius();
    // The car's velocity plus a pull that closes the gap: a ball 0.2 from its place gets 5 units a
    // second extra, and covers half of the gap in a step of 0.02 s.
    _body->SetVelocity(car.Velocity() + (place - _body->Position()) * kHoldRate);
    // Set again on every step, so a goal counts for the holder even if another car brushed the
    // ball.
    theLastCarThatTouchedMe = _holder;
}

void Ball::StickEffectStop() {
    if (!_holder) return;
    // Letting go also uses up the power-up. Both flags must be cleared before the handle is.
    _holder->haveBall = _holder->isHavePowerUp = false;
    _holder = nullptr;
    _body->SetVelocity(Vec3(0));
}

void Ball::OnGoal(bool isAway) {
    if (!DataManager::Instance()->GetTutorialComplete() && SettingsManager::Instance()->tutorialOn) {
        Tell(GetScene(), &Tutorial::TutorialComplete);
    }
    Game().Vibrate(Haptic::HeavyImpact);
    // Leaves theLastCarThatTouchedMe alone, so a car that carried the ball in is still credited
    // below.
    StickEffectStop();
    if (RocketCar* scorer = theLastCarThatTouchedMe.Get()) {
        // isAway names the goal that was hit. A home car in the away goal has true == true and
        // scores; in its own goal, true == false counts as an own goal.
        ++(scorer->isHome == isAway ? scorer->goalsCount : scorer->ownGoalCount);
    }
    // The ball's position negated points back to the middle of the field, so the burst faces the
    // pitch.
    PlayEffect(kGoalEffect, _body->Position()).SetRotation(LookRotation(Flat(-_body->Position())));

    // The end of the tutorial may have parked the ball.
    if (IsGoalState()) ResetBall();
}

void Ball::Vanish() {
    _body->SetKinematic(true);
    _skin->SetActive(false);
}

// A kick-off forgets who touched the ball before it, so that a goal straight from it is nobody's.
void Ball::Launch() {
    theLastCarThatTouchedMe = nullptr;
    _skin->SetActive(true);
    _body->SetKinematic(false);
    // Comes after the body stops being kinematic, as a kinematic body does not respond to
    // impulses. The push is up and randomly to either side, with nothing along z, so it favours
    // neither goal.
    _body->AddImpulse({GetScene().GetRandom().Range(-_startForceMultiplier, _startForceMultiplier), kLaunchImpulse, 0});
}

void Ball::Begin(Routine placement) {
    StopRoutine(_placement);
    _placement = StartRoutine(std::move(placement));
}

// The ball vanishes at once, the summoning effect plays at the start position after 2 seconds, and
// the kick-off follows 4 seconds later, 6 in all. Only then does the state return to inGame.
Routine Ball::ResetAfterGoal() {
    Game().cameras->ActivateGoalCamera();
    if (IsGoalState()) Vanish();

    co_await Wait(kSecondsInGoal);
    if (IsGoalState()) {
        _summonEffect = PlayEffect("effects/arcade/summon.json", _startPosition);
        _body->SetPosition(_startPosition);
    }

    co_await Wait(kSummonSeconds);
    if (IsGoalState()) {
        Launch();
        Game().gameState = GameState::inGame;
    }
}

void Ball::ResetBallForMenu() {
    StickEffectStop();
    // Ends a pending kick-off, which could otherwise launch the ball while the menu is up.
    StopRoutine(_placement);
    if (_summonEffect) _summonEffect->Destroy();
    StartRoutine(Park());
}

Routine Ball::Park() {
    co_await Wait(kSettleSeconds);
    Vanish();
    _body->SetPosition(_startPosition);
    _body->SetRotation(kNoRotation);
}

// Shows the ball after 0.1 s and launches it at 3.1 s. It does not move the ball, which must
// already be in its place.
Routine Ball::LaunchAfterCountDown() {
    co_await Wait(kSettleSeconds);
    _skin->SetActive(true);
    co_await Wait(kCountDownSeconds);
    Launch();
}

Routine Ball::DropForTutorial() {
    co_await Wait(kSettleSeconds);
    // Above the away side's first bot position; at() throws if that list is empty.
    _body->SetPosition(Game().CurrentArena().SideOf(false).botPositions.at(0) + kUp * kTutorialDrop);
    co_await Wait(kSettleSeconds);
    _skin->SetActive(true);
    co_await Wait(kSettleSeconds);
    // Released without an impulse, so the ball simply falls.
    _body->SetKinematic(false);
}

}  // namespace korvalen::arcade
