/*
 * Moves the opacity of a mesh renderer towards a faded value while the line from camera to focus
 * touches the mesh's bounds, and back to 1 otherwise.
 */
#include "engine/render/see_through.h"

#include "engine/camera/camera.h"
#include "engine/math/scalar.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace korvalen {
namespace {

// Seconds for a change of 1, so fading to 0.25 takes 0.15.
constexpr float kFadeTime = 0.2F;

}  // namespace

void SeeThrough::LateUpdate() {
    const Camera* camera = Camera::Current(GetScene());
    MeshRenderer* renderer = Object().Get<MeshRenderer>();
    if (!camera || !renderer || !renderer->mesh) return;
    const bool isInTheWay = renderer->mesh->LocalBounds().TouchesSegment(
        Object().WorldToLocal(camera->Object().Position()), Object().WorldToLocal(camera->Focus()));
    renderer->opacity =
        MoveTowards(renderer->opacity, isInTheWay ? _fadedOpacity : 1, Time().unscaledDeltaTime / kFadeTime);
}

}  // namespace korvalen
