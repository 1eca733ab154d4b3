#include "client/cameras/camera_manager.h"

#include "base/asset_store.h"
#include "client/match/game_context.h"
#include "client/views/orb.h"
#include "client/views/rocket.h"
#include "engine/camera/camera.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "sim/frame/frame.h"

namespace korvalen {
namespace {

constexpr float kAuthoredAspect = 16.0F / 9;

// `widthKept` is how much of the authored picture's width a narrower screen keeps: 0 keeps its height, as a fixed field
// of view does, and 1 its width. A wider screen keeps the height: narrowing its view to leave out more of the stands
// beside the pitch loses the ball and the car off its top and bottom.
float FieldOfViewFor(float authored, float aspect, float widthKept) {
    const float widening = std::pow(std::max(kAuthoredAspect / aspect, 1.0F), widthKept);
    return 2 * glm::degrees(std::atan(widening * std::tan(glm::radians(authored) / 2)));
}

bool AttacksBackwards(const GameContext& context, const Rocket& rocket) {
    const sim::Car* car = context.CurrentFrame().GetCar(sim::EntityRefCar(rocket.Entity()));
    return car && car->BehaviourTreeComponent.SharedData.AwayGoalTransform.Position.Z < 0;
}

// The game camera is authored for the team that attacks along z. The other team gets the same view of its own attack.
Vec3 TurnToAttack(const GameContext& context, const Rocket& rocket) {
    return {0, AttacksBackwards(context, rocket) ? 180 : 0, 0};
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
    settings.GetOptional("widthKept", _widthKept);
    _gameFieldOfView = _gameCamera->lens.fieldOfView;
    _goalFieldOfView = _goalCamera->lens.fieldOfView;
    SwitchCamera(*_defaultCamera);
    GetScene().Services().Provide<CameraManager>(*this);
}

void CameraManager::Update() {
    const auto* ui = GetScene().Services().Find<ui::UiSystem>();
    if (!ui || !_gameCamera) return;
    const float aspect = ui->ScreenSize().x / ui->ScreenSize().y;
    _gameCamera->lens.fieldOfView = FieldOfViewFor(_gameFieldOfView, aspect, _widthKept);
    _goalCamera->lens.fieldOfView = FieldOfViewFor(_goalFieldOfView, aspect, _widthKept);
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
    // Back from a replay, it looks the way that the kick-off's camera will, which then takes over without a turn.
    if (_goalCamera->Object().IsActive()) ShowLocalCarOnGoalCameraFacingAttack();

    Events& events = _gameContext->GetEvents();
    events.Subscribe<sim::EventGameplayWarmup>(*this, [this](const auto&) { EnableGameCamera(); });
    events.Subscribe<sim::EventGameplayResumed>(*this, [this](const auto&) { SwitchCamera(*_gameCamera); });
    events.Subscribe<sim::EventScored>(*this, [this](const auto& goal) {
        FaceGoal(goal.BallPosition.Z > 0);
        ShowLocalCarOnGoalCamera();
    });
    // The game camera may stand high over the own goal at the final whistle, with the land beyond the stands in the top
    // corners; the goal camera films the own car along the pitch under the sky.
    events.Subscribe<sim::EventGameplayFinished>(*this,
                                                 [this](const auto&) { ShowLocalCarOnGoalCameraFacingAttack(); });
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

void CameraManager::ShowLocalCarOnGoalCameraFacingAttack() {
    if (const Rocket* rocket = _gameContext->GetRegister().LocalRocket())
        FaceGoal(!AttacksBackwards(*_gameContext, *rocket));
    ShowLocalCarOnGoalCamera();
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
