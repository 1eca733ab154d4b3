/*
 * Carries a body through a step: Accelerate sets its velocity, PlanMove turns contacts into limits
 * and pushes, and Move applies them. Accelerate must run before the contacts are solved, as the
 * solver reads the approach velocity that it records. PlanMove must have seen the contacts before
 * Move, which reads the allowed depths, impact times and pushes that it leaves on the bodies. Move
 * expects the velocity as the solver left it.
 */
#include "lockstep/physics/step/motion.h"

#include <algorithm>

namespace korvalen::lockstep {
namespace {

constexpr int kMaxStrides = 32;

void Limit(Vector3& vector, Fixed maxMagnitude) {
    // Nearly always true, and much cheaper than the length.
    const auto isSmall = [bound = maxMagnitude * 0.57_fx](Fixed value) { return value < bound && value > -bound; };
    // Three components below 0.57 of the limit make a length below 0.99 of it, so such a vector
    // needs no clamping.
    if (!isSmall(vector.X) || !isSmall(vector.Y) || !isSmall(vector.Z)) vector = vector.ClampedTo(maxMagnitude);
}

void PushApart(const FoundContact& found, Fixed distance) {
    // The second body gets the remainder, so rounding cannot change the total. With inverse masses
    // 1 and 3, a distance of 0.4 splits into 0.1 and 0.3.
    const Fixed firstDistance = distance * found.FirstShare();
    found.first->push -= found.contact.Normal * firstDistance;
    found.second->push += found.contact.Normal * (distance - firstDistance);
}

Vector3 TravelOf(const ActiveBody& active, Fixed deltaTime) {
    const Vector3& velocity = active.body.Velocity;
    if (active.impactTime == 1) return velocity * deltaTime;
    // The old velocity holds until the impact and the new one after it. An approach at 10 that
    // becomes -2 after a quarter of the step averages 0.25 * 10 + 0.75 * -2 = 1.
    return Lerp(velocity, active.approachVelocity, active.impactTime) * deltaTime;
}

// No stride is longer than the body is thick, so its centre never gets into a collider, however thin that is.
int StridesFor(const RigidBody& body, const Vector3& travel) {
    const Fixed thickness = Min(body.Extents.X, Min(body.Extents.Y, body.Extents.Z));
    // The sum of the components is never less than the true length and needs no root, so it errs
    // towards more strides. A travel of (3, 0.5, 0) at thickness 1 counts as 3.5 and takes 4.
    const Fixed length = Abs(travel.X) + Abs(travel.Y) + Abs(travel.Z);
    return length <= thickness ? 1 : std::clamp((length / thickness).CeilToInt(), 1, kMaxStrides);
}

void KeepOutOfColliders(ActiveBody& active) {
    if (active.body.IsTrigger != 0) return;
    Vector3& position = active.transform.Position;
    for (const Neighbor& neighbor : active.neighbors) {
        if (neighbor.collider->Data.IsTrigger) continue;
        const Separation separation = active.SeparationAt(position, *neighbor.collider);
        // The normal points into the collider and the sum is negative, so this moves the body back
        // out by the excess alone. A gap of -0.5 with 0.3 allowed moves it by 0.2. Later neighbors
        // see the corrected position.
        if (-separation.gap > neighbor.allowedDepth)
            position += separation.normal * (separation.gap + neighbor.allowedDepth);
    }
}

void Spin(ActiveBody& active, Fixed deltaTime) {
    if (!active.IsSphere() || active.body.AngularVelocity == Vector3{}) return;
    const Vector3 halfTurn = active.body.AngularVelocity * (deltaTime / 2);
    Quaternion& rotation = active.transform.Rotation;
    // For a small turn, half the angle stands in for its sine, with a cosine of 1. Normalizing
    // makes up for the added length, which would otherwise grow from step to step.
    rotation = (Quaternion{halfTurn.X, halfTurn.Y, halfTurn.Z, 1} * rotation).Normalized();
}

}  // namespace

void Accelerate(ActiveBody& active, const SceneSettings& settings, Fixed deltaTime) {
    RigidBody& body = active.body;
    // Impulses given before the step are already in the velocity and count as part of the
    // approach; only those given from here on count as kicks.
    body.Kick = {};
    body.Velocity += settings.Gravity * deltaTime;
    body.Velocity *= 1 - active.material.Drag * deltaTime;
    body.AngularVelocity *= 1 - active.material.AngularDrag * deltaTime;
    Limit(body.Velocity, settings.MaxSpeed);
    // Taken after gravity, drag and the limit, because bounces and the travel before an impact are
    // both worked out from it.
    active.approachVelocity = body.Velocity;
}

void PlanMove(const FoundContact& found, Fixed maxPush) {
    const Fixed depth = Max(-found.gap, 0);
    if (found.neighbor != nullptr) {
        // A body 0.5 deep with a push of 0.1 may stay 0.4 deep. A contact that is not solid allows
        // any depth, so Move does not force the body out.
        found.neighbor->allowedDepth = found.IsSolid() ? Max(depth - maxPush, 0) : Fixed::Largest();
    } else if (found.IsSolid()) {
        // A body can meet several others, and the earliest meeting counts, whatever the order of
        // the contacts.
        found.first->impactTime = Min(found.first->impactTime, found.time);
        found.second->impactTime = Min(found.second->impactTime, found.time);
        if (depth > 0) PushApart(found, Min(depth, maxPush));
    }
}

void Move(ActiveBody& active, const SceneSettings& settings, Fixed deltaTime) {
    // Bounces and kicks may have raised the speed since Accelerate limited it.
    Limit(active.body.Velocity, settings.MaxSpeed);
    Vector3 travel = TravelOf(active, deltaTime) + active.push;
    // The push comes on top of the velocity's travel, so the sum needs a limit of its own.
    Limit(travel, settings.MaxSpeed * deltaTime);

    const int strides = StridesFor(active.body, travel);
    if (strides > 1) travel = travel / strides;
    for (int stride = 0; stride < strides; ++stride) {
        active.transform.Position += travel;
        // Corrected after each stride, as a check at the end alone could find the body already
        // past a thin collider.
        KeepOutOfColliders(active);
    }
    Spin(active, deltaTime);
}

}  // namespace korvalen::lockstep
