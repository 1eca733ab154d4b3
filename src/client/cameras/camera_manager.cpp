#include "client/cameras/camera_manager.h"

#include "base/asset_store.h"
#include "client/match/game_context.h"
#include "client/views/orb.h"
#include "client/views/rocket.h"
#include "engine/camera/camera.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene.h"
#include "sim/frame/frame.h"

namespace korvalen {
namespace {

// The game camera is authored for the team that attacks along z. The other team gets the same view of its own attack.
Vec3 TurnToAttack(const GameContext& context, const Rocket& rocket) {
    const sim::Car* car = context.CurrentFrame().GetCar(sim::EntityRefCar(rocket.Entity()));
    const bool attacksBackwards = car && car->BehaviourTreeComponent.SharedData.AwayGoalTransform.Position.Z < 0;
    return {0, attacksBackwards ? 180 : 0, 0};
}

}  // namespace

void CameraManager::Initialize() {
    const DataNode settings = GetScene().Assets().ReadData("cameras.json");
    const auto build = [&](const char* name) -> VirtualCamera& {
        auto& camera = Object().AddChild(name).Add<VirtualCamera>();
        settings.Get(name, camera);
        return camera;
    };
    _camera = Object().AddChild("MainCamera").Add<Camera>();
    _menuCamera = build("menuCamera");
    _defaultCamera = build("defaultCamera");
    _gameCamera = build("gameCamera");
    _goalCamera = build("goalCamera");
    _vsCamera = build("vsCamera");

    _defaultDistance = _gameCamera->distance;
    _defaultAngle = EulerAngles(_gameCamera->Object().Rotation());
    _goalAngle = EulerAngles(_goalCamera->Object().Rotation());
    SwitchCamera(*_defaultCamera);
    GetScene().Services().Provide<CameraManager>(*this);
}

void CameraManager::SwitchCamera(VirtualCamera& camera) {
    for (const Handle<VirtualCamera>& each : {_gameCamera, _goalCamera, _defaultCamera, _menuCamera, _vsCamera}) {
        each->Object().SetActive(each.Get() == &camera);
    }
    _camera->orthographic = &camera == _vsCamera.Get();
}

void CameraManager::EnableMenuCamera() {
    SwitchCamera(*_menuCamera);
}

void CameraManager::EnableDefaultCamera() {
    SwitchCamera(*_defaultCamera);
}

void CameraManager::EnableVSCamera() {
    SwitchCamera(*_vsCamera);
}

void CameraManager::EnableGameCamera() {
    const Rocket* rocket = _gameContext ? _gameContext->GetRegister().LocalRocket() : nullptr;
    if (!rocket) return;
    SwitchCamera(*_gameCamera);
    SetCameraTarget(*_gameCamera, rocket->Object());
    SetCameraDefaults(*_gameCamera, _defaultDistance, _defaultAngle + TurnToAttack(*_gameContext, *rocket));
    SetCameraLookAt(*_gameCamera, rocket->LookAtTarget());
    RefreshLookAtReplayBall();
}

void CameraManager::SetContext(GameContext& context) {
    ClearContext();
    _gameContext = context;
    if (context.IsReplay()) {
        FollowReplay();
    } else {
        FollowLiveMatch();
    }
}

void CameraManager::ClearContext() {
    if (_gameContext) _gameContext->GetEvents().UnsubscribeAll(*this);
    _gameContext = nullptr;
}

void CameraManager::FollowLiveMatch() {
    const sim::Gameplay* gameplay = _gameContext->GetGameplay();
    const sim::EGameplayState state = gameplay ? gameplay->State() : sim::EGameplayState::None;
    if (state == sim::EGameplayState::Warmup || state == sim::EGameplayState::Game) EnableGameCamera();
    if (_goalCamera->Object().IsActive()) ShowLocalCarOnGoalCamera();

    Events& events = _gameContext->GetEvents();
    events.Subscribe<sim::EventGameplayWarmup>(*this, [this](const auto&) { EnableGameCamera(); });
    events.Subscribe<sim::EventGameplayResumed>(*this, [this](const auto&) { SwitchCamera(*_gameCamera); });
    events.Subscribe<sim::EventScored>(*this, [this](const auto& goal) {
        FaceGoal(goal.BallPosition.Z > 0);
        ShowLocalCarOnGoalCamera();
    });
}

void CameraManager::FollowReplay() {
    SwitchCamera(*_goalCamera);
    RefreshLookAtReplayBall();

    Events& events = _gameContext->GetEvents();
    const auto refresh = [this](const auto&) { RefreshLookAtReplayBall(); };
    events.Subscribe<sim::EventGameplayWarmup>(*this, refresh);
    events.Subscribe<sim::EventGameplayStarted>(*this, refresh);
    events.Subscribe<sim::EventGameplayResumed>(*this, refresh);
}

void CameraManager::FaceGoal(bool isAtPositiveZ) {
    _goalCamera->Object().SetRotation(Euler(_goalAngle.x, isAtPositiveZ ? _goalAngle.y : 180 - _goalAngle.y, 0));
}

void CameraManager::ShowLocalCarOnGoalCamera() {
    SwitchCamera(*_goalCamera);
    if (const Rocket* rocket = _gameContext->GetRegister().LocalRocket()) AimGoalCamera(rocket->Object());
}

void CameraManager::RefreshLookAtReplayBall() {
    if (const Orb* orb = _gameContext ? _gameContext->GetRegister().GetOrb() : nullptr) AimGoalCamera(orb->Object());
}

void CameraManager::AimGoalCamera(SceneObject& target) {
    _goalCamera->follow = target;
    SetCameraLookAt(*_goalCamera, target);
    _goalCamera->Snap();
}

void CameraManager::SetCameraTarget(VirtualCamera& camera, SceneObject& target) {
    camera.Object().SetRotation(Euler(EulerAngles(camera.Object().Rotation()).x, EulerAngles(target.Rotation()).y, 0));
    camera.follow = target;
}

void CameraManager::SetCameraDefaults(VirtualCamera& camera, float distance, const Vec3& angle) {
    camera.distance = distance;
    camera.Object().SetRotation(Euler(angle));
}

void CameraManager::SetCameraLookAt(VirtualCamera& camera, SceneObject& target) {
    camera.lookAt = target;
}

}  // namespace korvalen
