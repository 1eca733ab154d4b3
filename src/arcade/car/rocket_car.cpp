// How a RocketCar is made, started and stopped.

#include "arcade/car/rocket_car.h"

#include "arcade/arena/arena.h"
#include "arcade/bots/approach_point.h"
#include "arcade/bots/bot_tasks.h"
#include "arcade/hooks.h"
#include "arcade/match/game_manager.h"
#include "arcade/match/players_manager.h"
#include "arcade/settings/settings_manager.h"
#include "base/asset_store.h"
#include "client/car/car_root.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/math/random.h"
#include "engine/math/scalar.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_3d.h"
#include "engine/tween/tweens.h"
#include "services/menus/tell.h"

namespace korvalen::arcade {

namespace {

constexpr float kStartImpulse = 80;
constexpr float kLateStartSeconds = 3;
constexpr float kStopRate = 20;

// A bot's speed is an acceleration, where the player's is a velocity.
float BotSpeedFactor(AIType type, Random& random) {
    // An aggressive bot gets 12.35 to 13.3 times its speed, a center or offansive one 6.08, a
    // defansive or clumpsy one 12.35. Any other type falls through to the full 19.
    constexpr float kBase = 19;
    switch (type) {
        case AIType::aggresive:
        case AIType::aggresive2: return kBase * random.Range(0.65F, 0.7F);
        case AIType::offansive:
        case AIType::center: return kBase * 0.32F;
        case AIType::defansive:
        case AIType::clumpsy: return kBase * 0.65F;
    }
    return kBase;
}

}  // namespace

// Works in two stages: the constructor only stores the setup, and Init does what needs the object,
// the scene and the managers. A car must not be used between the two.
RocketCar& RocketCar::Spawn(const CarModel& model, SceneObject& parent, const CarSetup& setup) {
    SceneObject& object = parent.AddChild("car");
    object.SetPosition(setup.position);
    object.SetRotation(setup.rotation);
    auto& car = object.Add<RocketCar>(model, setup);
    car.Init(setup);
    return car;
}

RocketCar::RocketCar(CarModel model, const CarSetup& setup)
    : name(setup.name),
      controllerType(setup.controllerType),
      aiType(setup.aiType),
      isHome(setup.isHome),
      startPosition(setup.position),
      canMove(setup.canMove),
      _model(std::move(model)),
      _playerColor(setup.color) {}

void RocketCar::Init(const CarSetup& setup) {
    const SettingsManager& settings = *SettingsManager::Instance();
    // The multiplier applies to either source of the speed, remote or the model's own.
    speed = (settings.useRemote ? settings.carSpeed : _model.speed) * _model.speedMultipier;
    if (!IsPlayer()) speed *= BotSpeedFactor(aiType, GetScene().GetRandom());

    // The player's car is held kinematic until StartEngine releases it.
    _model.body.motion = IsPlayer() ? Motion::Kinematic : Motion::Dynamic;
    // Added before SetUpTree, because tasks such as Faces take a reference to the body when they
    // are made.
    _body = Object().Add<RigidBody>(_model.body);
    _body->onCollisionEnter.Subscribe(*this, [this](const Collision& collision) { OnCollisionEnter(collision); });
    _body->onTriggerEnter.Subscribe(*this, [this](RigidBody& trigger) { OnTriggerEnter(trigger); });

    carRoot = SpawnCarModel(_model.prefab, GameManager::Instance()->content.toppers, Object());
    carRoot->Object().SetLocalScale(_model.scale);
    carRoot->Init(setup.color, name, "", false);
    // Here 0 means no hat, so the numbers are one higher than the index: a hatID of 3 sets hat 2.
    if (setup.hatID > 0) carRoot->SetHat(setup.hatID - 1);
    carRoot->CarGestures(Gestures::bounce);

    PlayersManager::Instance()->TeamOf(isHome).cars.emplace_back(*this);
    if (IsPlayer()) {
        HideName();
        ShowExhaust(false);
    } else {
        SetUpTree();
    }
}

void RocketCar::SetUpTree() {
    const Arena& arena = GameManager::Instance()->CurrentArena();
    SceneObject& approach = Object().AddChild("approachPoint");
    approach.Add<ApproachPoint>(*this);

    auto& tree = Object().Add<behaviour::BehaviourTree>();
    // Stays off while the car waits, so that the bot does not drive before StartEngine switches
    // the tree on.
    tree.SetEnabled(false);
    tree.Load(GetScene().Assets().ReadData("arcade/bot_tree.json"), BotTasks());
    tree.SetVariable("home_kale", arena.SideOf(isHome).kale);
    tree.SetVariable("away_kale", arena.SideOf(!isHome).kale);
    tree.SetVariable("approach_point", Handle(approach));
    // Init has already applied the bot's factor, so the tree gets the final acceleration.
    tree.SetVariable("speed", speed);
}

Vec3 RocketCar::BallStickPosition() const {
    // Measured from the body's position along the nose: a collider size of 4 in z puts the point
    // 2.6 ahead.
    return _body->Position() + _body->Forward() * (_model.body.collider.size.z * 0.65F);
}

void RocketCar::SetColor(const Color& color) {
    _playerColor = color;
    for (Material* paint : FindMaterials(*carRoot->pivot, "paint")) paint->color = color;
}

void RocketCar::HideName() {
    carRoot->nameText3D->SetEnabled(false);
}

void RocketCar::ShowExhaust(bool isInMatch) {
    carRoot->gameExhaust->SetActive(isInMatch);
    carRoot->menuExhaust->SetActive(!isInMatch);
}

void RocketCar::StartForce() {
    // Comes first because it makes the body dynamic; an impulse does not move a kinematic one.
    StartEngine();
    if (IsPlayer()) _body->AddImpulse(kForward * (kStartImpulse * _model.speedMultipier));
    // Locks the car for a while after the start, so a bot's movers that test canMove turn but do
    // not push yet.
    SwitchCanMove();
}

void RocketCar::TutorialStart() {
    StartEngine();
    // Unlike StartForce, gives no impulse and asks for a lock of no length.
    SwitchCanMove(0);
}

void RocketCar::AIStart() {
    Invoke("StartForce", kLateStartSeconds, [this] { StartForce(); });
}

void RocketCar::OnSpawnPlayer() {
    GameManager::Instance()->SpawnPlayer(false, 1);
    // Starts the player's current car, which need not be the one this is called on.
    PlayersManager::Instance()->currentPlayer->StartForce();
}

void RocketCar::StartEngine() {
    // The player's car has no tree, hence the test.
    if (auto* tree = Object().Get<behaviour::BehaviourTree>()) tree->SetEnabled(true);
    // Keeps the pose in the world, so changing the parent does not move the car.
    Object().SetParent(PlayersManager::Instance()->Object(), SceneObject::KeepPose::World);
    _body->SetKinematic(false);
    ShowExhaust(true);
    // Ends the bounce before the properties are reset; a tween still running could overwrite them
    // again.
    GetScene().GetTweens().Kill("car_bounce_" + carRoot->rootName);
    carRoot->ResetPropertiesBackup();
}

void RocketCar::SwitchCanMove(float seconds) {
    // On an inactive car nothing happens, and canMove keeps its value.
    if (Object().IsActiveInHierarchy()) StartRoutine(Lock(seconds));
}

Routine RocketCar::Lock(float seconds) {
    canMove = false;
    co_await Wait(seconds);
    canMove = true;
}

void RocketCar::PlaySpinner() {
    // Changes the state of the whole match, not just of this car, so CheckGameState sees it in
    // every bot's tree.
    GameManager::Instance()->gameState = GameState::inGame;
    canMove = true;
}

void RocketCar::StopSpinner() {
    canMove = false;
    const Vec3 velocity = _body->Velocity();
    // Each call takes away only a share of the sideways speed, so the car slows over several
    // calls: at a time step of 0.02 the share is 0.4. The vertical speed is kept, so a car in the
    // air goes on falling.
    _body->SetVelocity(Lerp(velocity, kUp * velocity.y, Time().deltaTime * kStopRate));
}

void RocketCar::UpdateExp(int exp) {
    // Bots collect experience too, but only the player's gain is shown.
    experience += exp;
    if (IsPlayer()) Tell(GetScene(), &MatchMenus::ShowExperience, exp, Object().Position());
}

void RocketCar::PlayerDies() {
    // The goals are those of the current player, whichever car this is called on.
    Tell(GetScene(), &Progression::SetEndGameProgress, 0, PlayersManager::Instance()->currentPlayer->goalsCount, 0);
    Tell(GetScene(), &MatchMenus::CloseCanvas, Canvas::InGame);
}

}  // namespace korvalen::arcade
