/*
 * Works out one shot a frame from the follow and look-at targets, the dampings and the limits.
 * Film swings the object round first, because the follow position depends on its forward axis,
 * then places it, holds it within the bounds and last turns the shot to the look-at target. That
 * turn goes into the shot alone, so the object keeps its own heading. _followed and _lookedAt
 * carry the damped points from frame to frame.
 */
#include "engine/camera/virtual_camera.h"

#include "base/data_node.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar.h"

namespace korvalen {

void VirtualCamera::OnEnable() {
    LastEnabledWins::OnEnable();
    Snap();
}

VirtualCamera::Shot VirtualCamera::Film(float deltaTime) {
    // An unsettled camera gets a share of 1, which closes every gap at once.
    const auto share = [&](float damping) { return _isSettled ? Damping(damping, deltaTime) : 1; };
    if (orbits && follow && lookAt) Orbit(share(orbitDamping));
    if (follow) {
        const Vec3 shares(share(followDamping.x), share(followDamping.y), share(followDamping.z));
        _followed = glm::mix(_followed, PointToFollow(), shares);
        Object().SetPosition(_followed - Object().Forward() * distance);
    }
    if (bounds) Object().SetPosition(HeldWithin(*bounds, Object().Position()));

    Shot shot{Object().Position(), Object().Rotation(), lens, Object().Position()};
    if (lookAt) {
        Vec3 target = lookAt->Position() + lookOffset;
        if (lookBounds) target = glm::clamp(target, lookBounds->min, lookBounds->max);
        _lookedAt = Lerp(_lookedAt, target, share(lookDamping));
        const Vec3 toward = _lookedAt - shot.position;
        shot.rotation = LookRotation(bounds ? NoSteeperThanItsPicture(toward) : toward);
        if (follow && lowestFollowed)
            shot.rotation = KeepFollowedInView(shot.rotation, follow->Position() - shot.position);
        shot.focus = lookAt->Position();
    } else {
        // Kept ahead of the camera, so that a look-at target set later is eased to from the
        // present view.
        _lookedAt = shot.position + Object().Forward() * distance;
    }
    if (follow) {
        shot.focus = follow->Position();
    } else {
        _followed = shot.position + Object().Forward() * distance;
    }
    _isSettled = true;
    return shot;
}

Vec3 VirtualCamera::HeldWithin(const Bounds& limits, const Vec3& wanted) const {
    Vec3 held = glm::clamp(wanted, limits.min, limits.max);
    // Ground lost to the clamp is turned into height: held back by 6 units with a climb of 0.5,
    // the camera rises by 3, but not past the top of the limits.
    held.y += climb * glm::length(Vec2(wanted.x - held.x, wanted.z - held.z));
    held.y = std::clamp(held.y, limits.min.y, limits.max.y);
    return held;
}

float VirtualCamera::SteepestPitch() const {
    // With a field of view of 45 the limit is 67.5 degrees, where the bottom edge of the picture
    // points straight down.
    return 90 - lens.fieldOfView / 2;
}

// A target below the steepest pitch, or behind the camera, slides ahead along the camera's own heading until it is at
// that pitch, so that a camera held above a wall never turns round to what lies behind it.
Vec3 VirtualCamera::NoSteeperThanItsPicture(Vec3 toward) const {
    const float drop = -toward.y;
    const Vec2 ahead = Normalized(Vec2(Object().Forward().x, Object().Forward().z));
    if (drop <= 0 || ahead == Vec2(0)) return toward;
    // The ground distance at which a target this far below is seen at the steepest pitch. With a
    // limit of 45 degrees, a drop of 10 needs 10; a target 4 straight ahead slides on by sqrt(16 -
    // 16 + 100) - 4 = 6.
    const float reach = drop / std::tan(glm::radians(SteepestPitch()));
    Vec2 ground(toward.x, toward.z);
    const float along = glm::dot(ground, ahead);
    if (along > 0 && glm::length(ground) >= reach) return toward;

    // The larger of the two slides that put the point at `reach`.
    ground += ahead * (std::sqrt(std::max(along * along - glm::dot(ground, ground) + reach * reach, 0.0F)) - along);
    return {ground.x, toward.y, ground.y};
}

Quat VirtualCamera::KeepFollowedInView(const Quat& rotation, const Vec3& toFollowed) const {
    const Vec3 seen = Inverse(rotation) * toFollowed;
    const float below = glm::degrees(std::atan2(-seen.y, seen.z));
    const float pitch = glm::degrees(std::asin(std::clamp(-(rotation * kForward).y, -1.0F, 1.0F)));
    // The share of the picture's height as an angle below its centre: 0.25 at a field of view of
    // 90 gives atan(0.5), about 26.6 degrees, and 0.5 gives 0.
    const float lowest =
        glm::degrees(std::atan((1 - 2 * *lowestFollowed) * std::tan(glm::radians(lens.fieldOfView / 2))));
    // A positive tilt turns the view down, and it is cut to what the steepest pitch leaves. A
    // target that sits high enough leaves the rotation alone.
    const float tilt = std::min(below - lowest, SteepestPitch() - pitch);
    return tilt > 0 ? rotation * AngleAxis(tilt, kRight) : rotation;
}

Vec3 VirtualCamera::PointToFollow() const {
    // Without a look-at target the gap is zero, and centring and pullBack drop out.
    const Vec3 apart = lookAt ? lookAt->Position() - follow->Position() : Vec3(0);
    return follow->Position() + followOffset + centring * apart - pullBack * glm::length(apart) * Object().Forward();
}

void VirtualCamera::Orbit(float share) {
    const Vec3 beyond = Normalized((lookAt->Position() - follow->Position()) * Vec3(1, 0, 1));
    // Targets straight above one another give no heading to swing to.
    if (beyond == Vec3(0)) return;
    const Vec3 angles = EulerAngles(Object().Rotation());
    Object().SetRotation(Euler(angles.x, LerpAngle(angles.y, glm::degrees(std::atan2(beyond.x, beyond.z)), share), 0));
}

std::optional<Bounds> ReadBounds(const DataNode& node, std::string_view name) {
    const auto found = node.Find(name);
    if (!found) return std::nullopt;
    const Bounds bounds{(*found)["min"].As<Vec3>(), (*found)["max"].As<Vec3>()};
    // Clamping to the box needs min <= max on each axis; equal values pin the axis.
    found->Require(glm::all(glm::lessThanEqual(bounds.min, bounds.max)), "min must not pass max");
    return bounds;
}

void Read(const DataNode& node, VirtualCamera& camera) {
    if (const auto position = node.Find("position")) camera.Object().SetLocalPosition(position->As<Vec3>());
    if (const auto rotation = node.Find("rotation")) camera.Object().SetLocalRotation(Euler(rotation->As<Vec3>()));
    node.GetOptional("fieldOfView", camera.lens.fieldOfView);
    node.GetOptional("orthographicSize", camera.lens.orthographicSize);
    node.GetOptional("blendTime", camera.blendTime);
    node.GetOptional("distance", camera.distance);
    node.GetOptional("followOffset", camera.followOffset);
    node.GetOptional("followDamping", camera.followDamping);
    node.GetOptional("lookOffset", camera.lookOffset);
    node.GetOptional("lookDamping", camera.lookDamping);
    node.GetOptional("centring", camera.centring);
    node.GetOptional("pullBack", camera.pullBack);
    node.GetOptional("orbits", camera.orbits);
    node.GetOptional("orbitDamping", camera.orbitDamping);
    node.GetOptional("climb", camera.climb);
    if (const auto lowest = node.Find("lowestFollowed")) camera.lowestFollowed = lowest->As<float>();
    if (auto bounds = ReadBounds(node, "bounds")) camera.bounds = bounds;
    if (auto bounds = ReadBounds(node, "lookBounds")) camera.lookBounds = bounds;
    node.Require(camera.lens.fieldOfView > 0 && camera.lens.fieldOfView < 180, "fieldOfView must be between 0 and 180");
}

}  // namespace korvalen
