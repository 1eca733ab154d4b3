/*
 * Creates the match, goal, end, menu and store cameras from data and switches between them by
 * activating their objects. Each frame, Update blends the framing for the screen's shape and moves
 * _focus, which the match cameras look at, to a point between the followed car and the ball. Build
 * comes first, as the other methods use the cameras it makes; SetVirtualCams then gives the match
 * cameras a car to follow. Select records the framing that ResetCameraAngles returns to.
 */
#include "arcade/cameras/match_cameras.h"

#include "arcade/cameras/occlusion.h"
#include "arcade/hooks.h"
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
constexpr float kPortraitAspect = 9.0F / 16;
constexpr float kWideAspect = 16.0F / 9;

}  // namespace

void MatchCameras::Build(const DataNode& node, SceneObject& ballMarker) {
    SceneObject& main = Object().AddChild("MainCamera");
    main.Add<Camera>();
    // Comes before CameraBehaviour, whose Awake fetches this body to listen to its trigger. The
    // tag is what KaleCamBehaviour recognises the camera by.
    main.Add<RigidBody>(BodySettings{tag::kMainCamera, Collider::Sphere(kCameraRadius), Motion::Kinematic, true});
    main.Add<CameraBehaviour>();
    main.Add<CameraOcclusion>();

    _ballMarker = ballMarker;
    // Must exist before the loop below, which makes every match camera look at it.
    _focus = Object().AddChild("focus");
    node.Get("focusShare", _focusShare);
    for (const DataNode& entry : node["vCams"].Elements()) {
        vCams.emplace_back(AddCamera("vCam", entry))->lookAt = _focus;
    }
    // Select(0) below needs a first camera; an empty list is reported here as an error in the
    // data.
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
    Reframe();
    // With a focus share of 0.25 the point lies a quarter of the way from the car to the ball.
    // Until a car is followed, the focus stays where it is.
    if (vCam->follow) _focus->SetPosition(Lerp(vCam->follow->Position(), _ballMarker->Position(), _focusShare));
}

VirtualCamera& MatchCameras::AddCamera(std::string name, const DataNode& node) {
    SceneObject& object = Object().AddChild(std::move(name));
    // Starts switched off, so building a camera does not bring it into view.
    object.SetActive(false);
    auto& camera = object.Add<VirtualCamera>();
    camera.lens.nearest = kNearest;
    Read(node, camera);
    if (const auto wide = node.Find("wide")) {
        const Framing portrait{.fieldOfView = camera.lens.fieldOfView,
                               .distance = camera.distance,
                               .pitch = EulerAngles(object.Rotation()).x,
                               .lookOffset = camera.lookOffset,
                               .lowestFollowed = camera.lowestFollowed.value_or(0),
                               .bounds = camera.bounds,
                               .lookBounds = camera.lookBounds};
        // Starts as a copy, so whatever the wide entry leaves out blends between two equal values
        // and does not change.
        Framing framing = portrait;
        wide->GetOptional("fieldOfView", framing.fieldOfView);
        wide->GetOptional("distance", framing.distance);
        wide->GetOptional("pitch", framing.pitch);
        wide->GetOptional("lookOffset", framing.lookOffset);
        wide->GetOptional("lowestFollowed", framing.lowestFollowed);
        wide->Require(framing.fieldOfView > 0 && framing.fieldOfView < 180, "fieldOfView must be between 0 and 180");
        for (auto [key, bounds] :
             {std::pair{"bounds", &framing.bounds}, std::pair{"lookBounds", &framing.lookBounds}}) {
            // At this point framing still holds the portrait's bounds, so this tests whether there
            // is something to blend from.
            wide->Require(bounds->has_value() || !wide->Has(key),
                          std::string(key) + " needs the portrait's to blend from");
            if (auto read = ReadBounds(*wide, key)) *bounds = read;
        }
        _reframed.push_back({camera, portrait, framing});
    }
    return camera;
}

// Every frame on a screen wider than a portrait phone, since a goal or a new match puts the portrait's distance and
// angles back. A portrait phone's cameras are never touched.
void MatchCameras::Reframe() {
    const auto* screen = GetScene().Services().Find<Screen>();
    // Without a screen, or with one of no height, the portrait framing applies.
    const float aspect = screen && screen->pixels.y > 0 ? screen->pixels.x / screen->pixels.y : kPortraitAspect;
    // 0 at 9:16 or narrower, 1 at 16:9 or wider. A square window has an aspect of 1, which gives
    // (1 - 0.5625) / 1.2153, or about 0.36.
    const float share = std::clamp((aspect - kPortraitAspect) / (kWideAspect - kPortraitAspect), 0.0F, 1.0F);
    // Both must be 0: when a window has just become narrow again, _wideShare is still above 0 and
    // one more pass puts the portrait framing back.
    if (share == 0 && _wideShare == 0) return;
    _wideShare = share;
    for (const Reframed& each : _reframed) {
        VirtualCamera& camera = *each.camera;
        // Blends from the two stored framings and not from the camera's present values, so
        // repeated passes do not add up.
        camera.lens.fieldOfView = Lerp(each.portrait.fieldOfView, each.wide.fieldOfView, share);
        camera.distance = Lerp(each.portrait.distance, each.wide.distance, share);
        camera.lookOffset = Lerp(each.portrait.lookOffset, each.wide.lookOffset, share);
        if (camera.lowestFollowed)
            camera.lowestFollowed = Lerp(each.portrait.lowestFollowed, each.wide.lowestFollowed, share);
        const auto blend = [share](const std::optional<Bounds>& from, const std::optional<Bounds>& to) {
            return from && to ? std::optional(Bounds{Lerp(from->min, to->min, share), Lerp(from->max, to->max, share)})
                              : from;
        };
        camera.bounds = blend(each.portrait.bounds, each.wide.bounds);
        camera.lookBounds = blend(each.portrait.lookBounds, each.wide.lookBounds);
        // Only the pitch is blended. Yaw and roll are kept, since SetVirtualCams turns the cameras
        // to the car's heading.
        const Vec3 angles = EulerAngles(camera.Object().Rotation());
        camera.Object().SetRotation(Euler(Lerp(each.portrait.pitch, each.wide.pitch, share), angles.y, angles.z));
    }
}

void MatchCameras::Select(int index) {
    // Read before the old camera is switched off, which also makes it work for the same index. A
    // choice made while the match camera is off leaves the new one off, until ShowMatch.
    const bool wasActive = vCam && vCam->Object().IsActive();
    if (vCam) vCam->Object().SetActive(false);
    // Throws for an index outside vCams.
    vCam = vCams.at(index);
    vCam->Object().SetActive(wasActive);
    _defaultDistance = vCam->distance;
    _defaultRotation = vCam->Object().Rotation();
}

void MatchCameras::SetVirtualCams(SceneObject& car) {
    for (const Handle<VirtualCamera>& camera : vCams) {
        SceneObject& object = camera->Object();
        // Keeps each camera's own pitch, takes the car's heading and levels the roll.
        object.SetRotation(Euler(EulerAngles(object.Rotation()).x, EulerAngles(car.Rotation()).y, 0));
        camera->follow = car;
    }
}

void MatchCameras::ResetCameraAngles() {
    vCam->distance = _defaultDistance;
    vCam->Object().SetRotation(_defaultRotation);
    // The values just restored may belong to another screen shape, so they are blended again
    // without waiting for the next Update.
    Reframe();
}

void MatchCameras::ShowMenu() {
    goalCam->Object().SetActive(false);
    endCam->Object().SetActive(false);
    start_cam->Object().SetActive(true);
    // Shows the scenery that the camera's trigger had hidden, without waiting for the camera to
    // leave it.
    Object().GetInChildren<CameraBehaviour>()->ShowAll();
}

void MatchCameras::ShowMatch() {
    vCam->Object().SetActive(true);
    start_cam->Object().SetActive(false);
}

void MatchCameras::ShowEnd(SceneObject& focusCar) {
    // The end camera takes over what the match camera followed, and the match camera goes to
    // focusCar, from which Update then places the focus.
    endCam->follow = std::exchange(vCam->follow, focusCar);
    endCam->Object().SetActive(true);
}

Routine MatchCameras::ShowGoal() {
    const auto isGoal = [] { return GameManager::Instance()->gameState == GameState::goal; };
    ResetCameraAngles();
    // The state is asked before and after the wait because it can change during those four
    // seconds. If it is no longer goal, the second block leaves the cameras to whatever has been
    // set meanwhile.
    if (isGoal()) {
        // Follows and looks at the car itself, not the focus between car and ball.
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
