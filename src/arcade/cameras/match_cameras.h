#pragma once

#include <vector>

#include "engine/camera/virtual_camera.h"

namespace korvalen::arcade {

// The cameras of a match, from arcade/cameras.json, and the moves between them. The one activated last is shown.
class MatchCameras final : public Component {
public:
    // Builds the cameras below its object. The match cameras keep `ballMarker` in view.
    void Build(const DataNode& node, SceneObject& ballMarker);

    // Makes one of `vCams` the match camera, with its present framing as the one to return to.
    void Select(int index);

    void SetVirtualCams(SceneObject& car);
    void ResetCameraAngles();

    void ShowMenu();
    void ShowMatch();
    void ShowEnd(SceneObject& focusCar);
    void ActivateGoalCamera() { StartRoutine(ShowGoal()); }

    std::vector<Handle<VirtualCamera>> vCams;
    Handle<VirtualCamera> vCam, goalCam, endCam, start_cam;

    // The skins store's: on the turntable's car, its topper, the field and the ball. Their targets are the game's.
    Handle<VirtualCamera> storeCarCam, storeHatCam, storeStadiumCam, storeBallCam;

private:
    void Update() override;

    VirtualCamera& AddCamera(std::string name, const DataNode& node);
    Routine ShowGoal();

    Handle<SceneObject> _ballMarker;
    Handle<SceneObject> _focus;  // part of the way from the car to the ball
    float _focusShare = 0;
    float _defaultDistance = 0;
    Quat _defaultRotation = kNoRotation;
};

}  // namespace korvalen::arcade
