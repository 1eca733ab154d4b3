#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace korvalen {

class Camera;
class GameContext;
class VirtualCamera;

// Keeps exactly one of the game's five virtual cameras active, and points them at the match or replay that it is given.
// It provides itself as a service. The game and goal cameras are authored for a 16:9 screen; on a narrower one their
// fields of view widen to keep part of the authored width, so that less of the pitch's sides is lost.
class CameraManager final : public Component {
public:
    // Builds the cameras and starts on the default one.
    void Initialize();

    void SwitchCamera(VirtualCamera& camera);
    void EnableMenuCamera();
    void EnableDefaultCamera();
    void EnableVSCamera();

    // Without a local car there is nothing to follow, and the camera stays as it is.
    void EnableGameCamera();

    void SetContext(GameContext& context);
    void ClearContext();
    void RefreshLookAtReplayBall();

    // Follows the target, keeping its pitch and taking the target's heading.
    static void SetCameraTarget(VirtualCamera& camera, SceneObject& target);
    static void SetCameraDefaults(VirtualCamera& camera, float distance, const Vec3& angle);
    static void SetCameraLookAt(VirtualCamera& camera, SceneObject& target);

    VirtualCamera& MenuCamera() const { return *_menuCamera; }

private:
    void Update() override;
    void FollowLiveMatch();
    void FollowReplay();
    void FaceGoal(bool isAtPositiveZ);
    void ShowLocalCarOnGoalCamera();
    void ShowLocalCarOnGoalCameraFacingAttack();
    void AimGoalCamera(SceneObject& target);

    Handle<Camera> _camera;
    Handle<VirtualCamera> _menuCamera;
    Handle<VirtualCamera> _defaultCamera;
    Handle<VirtualCamera> _gameCamera;
    Handle<VirtualCamera> _goalCamera;
    Handle<VirtualCamera> _vsCamera;
    float _defaultDistance = 0;
    Vec3 _defaultAngle{0};
    Vec3 _goalAngle{0};  // towards the goal at positive z
    float _widthKept = 0;
    float _gameFieldOfView = 0;
    float _goalFieldOfView = 0;
    Handle<GameContext> _gameContext;
};

}  // namespace korvalen
