#include "arcade/cameras/match_cameras.h"

#include "arcade/cameras/occlusion.h"
#include "arcade/match/game_manager.h"
#include "arcade/tags.h"
#include "base/data_node.h"
#include "engine/camera/camera.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"

namespace korvalen::arcade {

namespace {

constexpr float kGoalCameraSeconds = 4;
constexpr float kNearest = 2;
constexpr float kCameraRadius = 3;

}  // namespace

void MatchCameras::Build(const DataNode& node, SceneObject& ballMarker) {
    SceneObject& main = Object().AddChild("MainCamera");
    main.Add<Camera>();
    main.Add<RigidBody>(BodySettings{tag::kMainCamera, Collider::Sphere(kCameraRadius), Motion::Kinematic, true});
    main.Add<CameraBehaviour>();
    main.Add<CameraOcclusion>();

    _ballMarker = ballMarker;
    _focus = Object().AddChild("focus");
    node.Get("focusShare", _focusShare);
    for (const DataNode& entry : node["vCams"].Elements()) {
        vCams.emplace_back(AddCamera("vCam", entry))->lookAt = _focus;
    }
    node["vCams"].Require(!vCams.empty(), "must not be empty");
    goalCam = AddCamera("goalCam", node["goalCam"]);
    endCam = AddCamera("endCam", node["endCam"]);
    start_cam = AddCamera("start_cam", node["start_cam"]);
    storeCarCam = AddCamera("storeCarCam", node["storeCarCam"]);
    storeHatCam = AddCamera("storeHatCam", node["storeHatCam"]);
    storeStadiumCam = AddCamera("storeStadiumCam", node["storeStadiumCam"]);
    storeBallCam = AddCamera("storeBallCam", node["storeBallCam"]);
    Select(0);
}

void MatchCameras::Update() {
    if (vCam->follow) _focus->SetPosition(Lerp(vCam->follow->Position(), _ballMarker->Position(), _focusShare));
}

VirtualCamera& MatchCameras::AddCamera(std::string name, const DataNode& node) {
    SceneObject& object = Object().AddChild(std::move(name));
    object.SetActive(false);
    auto& camera = object.Add<VirtualCamera>();
    camera.lens.nearest = kNearest;
    Read(node, camera);
    return camera;
}

void MatchCameras::Select(int index) {
    const bool wasActive = vCam && vCam->Object().IsActive();
    if (vCam) vCam->Object().SetActive(false);
    vCam = vCams.at(index);
    vCam->Object().SetActive(wasActive);
    _defaultDistance = vCam->distance;
    _defaultRotation = vCam->Object().Rotation();
}

void MatchCameras::SetVirtualCams(SceneObject& car) {
    for (const Handle<VirtualCamera>& camera : vCams) {
        SceneObject& object = camera->Object();
        object.SetRotation(Euler(EulerAngles(object.Rotation()).x, EulerAngles(car.Rotation()).y, 0));
        camera->follow = car;
    }
}

void MatchCameras::ResetCameraAngles() {
    vCam->distance = _defaultDistance;
    vCam->Object().SetRotation(_defaultRotation);
}

void MatchCameras::ShowMenu() {
    goalCam->Object().SetActive(false);
    endCam->Object().SetActive(false);
    start_cam->Object().SetActive(true);
    Object().GetInChildren<CameraBehaviour>()->ShowAll();
}

void MatchCameras::ShowMatch() {
    vCam->Object().SetActive(true);
    start_cam->Object().SetActive(false);
}

void MatchCameras::ShowEnd(SceneObject& focusCar) {
    endCam->follow = std::exchange(vCam->follow, focusCar);
    endCam->Object().SetActive(true);
}

Routine MatchCameras::ShowGoal() {
    const auto isGoal = [] { return GameManager::Instance()->gameState == GameState::goal; };
    ResetCameraAngles();
    if (isGoal()) {
        goalCam->lookAt = goalCam->follow = vCam->follow;
        goalCam->Object().SetActive(true);
        vCam->Object().SetActive(false);
    }
    co_await Wait(kGoalCameraSeconds);
    if (isGoal()) {
        goalCam->Object().SetActive(false);
        vCam->Object().SetActive(true);
    }
}

}  // namespace korvalen::arcade
