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
    const auto share = [&](float damping) { return _isSettled ? Damping(damping, deltaTime) : 1; };
    if (orbits && follow && lookAt) Orbit(share(orbitDamping));
    if (follow) {
        const Vec3 shares(share(followDamping.x), share(followDamping.y), share(followDamping.z));
        _followed = glm::mix(_followed, PointToFollow(), shares);
        Object().SetPosition(_followed - Object().Forward() * distance);
    }

    Shot shot{Object().Position(), Object().Rotation(), lens, Object().Position()};
    if (lookAt) {
        _lookedAt = Lerp(_lookedAt, lookAt->Position() + lookOffset, share(lookDamping));
        shot.rotation = LookRotation(_lookedAt - shot.position);
        shot.focus = lookAt->Position();
    } else {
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

Vec3 VirtualCamera::PointToFollow() const {
    const Vec3 apart = lookAt ? lookAt->Position() - follow->Position() : Vec3(0);
    return follow->Position() + followOffset + centring * apart - pullBack * glm::length(apart) * Object().Forward();
}

void VirtualCamera::Orbit(float share) {
    const Vec3 beyond = Normalized((lookAt->Position() - follow->Position()) * Vec3(1, 0, 1));
    if (beyond == Vec3(0)) return;
    const Vec3 angles = EulerAngles(Object().Rotation());
    Object().SetRotation(Euler(angles.x, LerpAngle(angles.y, glm::degrees(std::atan2(beyond.x, beyond.z)), share), 0));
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
    node.Require(camera.lens.fieldOfView > 0 && camera.lens.fieldOfView < 180, "fieldOfView must be between 0 and 180");
}

}  // namespace korvalen
