#include "client/views/entity_view.h"

#include "client/match/conversions.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar.h"
#include "engine/scene/scene_object.h"
#include "sim/entities/body_entity.h"

namespace korvalen {
namespace {

// Nothing drives this far in a tick: the entity has been put somewhere else, as for a kick-off.
constexpr float kTeleportDistance = 4;

// A larger correction is a different story, such as a goal that was not, and gliding would only confuse.
constexpr float kLargestCorrection = 15;
constexpr float kCorrectionSeconds = 0.09F;

// A car takes its new heading in a single tick, which would look like a twitch.
constexpr float kTurnSeconds = 0.045F;

}  // namespace

void IEntity::Follow(const sim::BodyEntity* previous, const sim::BodyEntity& current, float fraction) {
    const Vec3 to = ToVec3(current.Transform.Position);
    const Vec3 from = previous ? ToVec3(previous->Transform.Position) : to;
    if (glm::distance(from, to) > kTeleportDistance) return Teleport(current);

    const float deltaTime = Time().unscaledDeltaTime;
    Object().SetLocalPosition(Lerp(from, to, fraction) + _correctionOffset);
    Object().SetLocalRotation(
        Slerp(Object().LocalRotation(), ToQuat(current.Transform.Rotation), Damping(kTurnSeconds, deltaTime)));
    _correctionOffset *= 1 - Damping(kCorrectionSeconds, deltaTime);
}

void IEntity::Teleport(const sim::BodyEntity& current) {
    Object().SetLocalPosition(ToVec3(current.Transform.Position));
    Object().SetLocalRotation(ToQuat(current.Transform.Rotation));
    _correctionOffset = Vec3(0);
}

void IEntity::AbsorbCorrection(const sim::BodyEntity& mispredicted, const sim::BodyEntity& corrected) {
    _correctionOffset += ToVec3(mispredicted.Transform.Position - corrected.Transform.Position);
    if (glm::length(_correctionOffset) > kLargestCorrection) _correctionOffset = Vec3(0);
}

}  // namespace korvalen
