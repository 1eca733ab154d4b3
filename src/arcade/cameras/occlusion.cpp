/*
 * Hides scenery in three separate ways: by a line from the camera to the local car, by the
 * camera's own trigger, and by triggers at the goals. The first two keep lists of what they have
 * hidden, so that they can show it again.
 */
#include "arcade/cameras/occlusion.h"

#include <algorithm>

#include "arcade/car/rocket_car.h"
#include "arcade/match/players_manager.h"
#include "arcade/tags.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace korvalen::arcade {

namespace {

// Switches the renderers only; the body stays in the physics world, so later line tests and
// trigger exits still find it.
void SetShown(const RigidBody& body, bool isShown) {
    for (MeshRenderer* renderer : body.Object().GetAllInChildren<MeshRenderer>()) renderer->SetEnabled(isShown);
}

void ShowAndForget(std::vector<Handle<RigidBody>>& hidden) {
    // Empties the list before showing anything. A body that has been destroyed since is skipped.
    for (const Handle<RigidBody>& body : std::exchange(hidden, {})) {
        if (body) SetShown(*body, true);
    }
}

}  // namespace

void CameraOcclusion::Update() {
    const Handle<RocketCar>& car = PlayersManager::Instance()->currentPlayer;
    if (!car) return;

    const auto& world = GetScene().Services().Get<PhysicsWorld>();
    const std::vector<RigidBody*> hits =
        world.BodiesBetween(Object().Position(), car->Object().Position(), tag::kArchLayer);
    // Counts hits before the tags are checked, so any body on the layer keeps the list hidden. A
    // wall that has left the line comes back only once the line is clear.
    if (hits.empty()) ShowAndForget(_currentHits);

    for (const Handle<RigidBody> hit : hits) {
        if (!hit->HasTag(tag::kBounce) && !hit->HasTag(tag::kEnvironment)) continue;
        // Repeated each frame, which also hides a wall again if CameraBehaviour has just shown it.
        SetShown(*hit, false);
        // The same wall is hit frame after frame; without this test the list would grow each time.
        if (std::ranges::count(_currentHits, hit) == 0) _currentHits.push_back(hit);
    }
}

void CameraBehaviour::Awake() {
    RigidBody& trigger = *Object().Get<RigidBody>();
    trigger.onTriggerEnter.Subscribe(*this, [this](RigidBody& other) {
        if (!other.HasTag(tag::kEnvironment) && !other.HasTag(tag::kGoalBackWall)) return;
        SetShown(other, false);
        _hidden.emplace_back(other);
    });
    trigger.onTriggerExit.Subscribe(*this, [this](RigidBody& other) {
        // Shows only what this trigger hid. After ShowAll the list is empty, so a late exit does
        // nothing.
        if (std::erase(_hidden, Handle(other)) > 0) SetShown(other, true);
    });
}

void CameraBehaviour::ShowAll() {
    ShowAndForget(_hidden);
}

void KaleCamBehaviour::Awake() {
    RigidBody& trigger = *Object().Get<RigidBody>();
    trigger.onTriggerEnter.Subscribe(*this, [this](RigidBody& other) { SetCameraInside(other, true); });
    trigger.onTriggerExit.Subscribe(*this, [this](RigidBody& other) { SetCameraInside(other, false); });
}

void KaleCamBehaviour::SetCameraInside(const RigidBody& visitor, bool isInside) {
    // Cars and the ball pass through the trigger as well; only the camera's body counts.
    if (!visitor.HasTag(tag::kMainCamera)) return;
    for (const Handle<MeshRenderer>& mesh : environementMeshes) mesh->SetEnabled(!isInside);
    for (const Handle<MeshRenderer>& mesh : kaleMeshes) {
        for (Material& material : mesh->materials) material.color.a = isInside ? fadedOpacity : 1;
    }
}

}  // namespace korvalen::arcade
