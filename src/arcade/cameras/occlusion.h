#pragma once

// What keeps the scenery from hiding the local car.

#include <vector>

#include "engine/scene/component.h"

namespace korvalen {

class MeshRenderer;
class RigidBody;
}  // namespace korvalen

namespace korvalen::arcade {

// On the main camera: hides the walls and scenery between it and the car, until nothing at all is in the way.
class CameraOcclusion final : public Component {
    void Update() override;

    std::vector<Handle<RigidBody>> _currentHits;
};

// On the main camera, beside its trigger: hides the scenery that the camera is inside.
class CameraBehaviour final : public Component {
public:
    // Also what the camera has not left.
    void ShowAll();

private:
    void Awake() override;

    std::vector<Handle<RigidBody>> _hidden;
};

// Beside a trigger at a goal: while the camera is inside, some meshes are hidden and others are faded.
class KaleCamBehaviour final : public Component {
public:
    std::vector<Handle<MeshRenderer>> environementMeshes;
    std::vector<Handle<MeshRenderer>> kaleMeshes;
    float fadedOpacity = 0.5F;

private:
    void Awake() override;
    void SetCameraInside(const RigidBody& visitor, bool isInside);
};

}  // namespace korvalen::arcade
