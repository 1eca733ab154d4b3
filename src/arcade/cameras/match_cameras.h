#pragma once

#include <vector>

#include "engine/camera/virtual_camera.h"

namespace korvalen::arcade {

// The cameras of a match, from arcade/cameras.json, and the moves between them. The one activated last is shown.
//
// They are authored for a portrait phone. A camera may also have a `wide` framing, for a 16:9 window: what it names
// replaces the portrait's there, and between the two it is blended by the screen's width for its height. A tall screen
// keeps the portrait framing as it is authored. It may hold the camera, or what it looks at, within other bounds only
// where the portrait names bounds to blend from.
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
    // What a screen's shape changes of a camera.
    struct Framing {
        float fieldOfView = 0;
        float distance = 0;
        float pitch = 0;
        Vec3 lookOffset{0};
        float lowestFollowed = 0;
        std::optional<Bounds> bounds, lookBounds;
    };
    struct Reframed {
        Handle<VirtualCamera> camera;
        Framing portrait, wide;
    };

    void Update() override;
    void Reframe();

    VirtualCamera& AddCamera(std::string name, const DataNode& node);
    Routine ShowGoal();

    Handle<SceneObject> _ballMarker;
    Handle<SceneObject> _focus;  // part of the way from the car to the ball
    float _focusShare = 0;
    float _defaultDistance = 0;
    Quat _defaultRotation = kNoRotation;
    std::vector<Reframed> _reframed;
    float _wideShare = 0;  // last applied; 0 leaves the authored framing untouched
};

}  // namespace korvalen::arcade
