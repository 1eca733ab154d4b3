/*
 * Runs a hop and a spin side by side on the pivot, both lasting 0.5 seconds, and returns the spin.
 */
#include "client/car/somersault.h"

#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace korvalen {
namespace {

constexpr float kFlipHeight = 3;
constexpr float kHalfFlipSeconds = 0.25F;

}  // namespace

Tween& Somersault(SceneObject& pivot) {
    Random& random = pivot.GetScene().GetRandom();
    Vec3 halfTurn(0);
    const int axis = random.Range(0, 3);
    halfTurn[axis] = random.Chance(0.5F) ? 180 : -180;
    tween::MoveLocalY(pivot, kFlipHeight, kHalfFlipSeconds)
        .SetRelative()
        .SetEase(Ease::InOutSine)
        .SetLoops(2, Loop::Yoyo);
    // The second loop adds to the first, 180 + 180 = 360, so the pivot lands the way it started.
    return tween::RotateLocalBy(pivot, halfTurn, kHalfFlipSeconds).SetEase(Ease::Linear).SetLoops(2, Loop::Incremental);
}

}  // namespace korvalen
