#include "lockstep/physics/step/contact_solver.h"

namespace korvalen::lockstep {
namespace {

// Enough for a pile-up of cars to settle. A lone contact is right after one pass.
constexpr int kMaxPasses = 4;
constexpr Fixed kSettledSpeed = 0.01_fx;

const PhysicsMaterial& SecondMaterial(const FoundContact& found) {
    return found.second ? found.second->material : OrInert(found.neighbor->collider->Material);
}

Fixed BounceSpeed(const FoundContact& found, const SceneSettings& settings) {
    const PhysicsMaterial& first = found.first->material;
    const PhysicsMaterial& second = SecondMaterial(found);
    const Vector3 approach =
        found.first->approachVelocity - (found.second ? found.second->approachVelocity : Vector3{});
    const Fixed approachSpeed = Dot(approach, found.contact.Normal);
    const Fixed bounce =
        approachSpeed > settings.MinBounceSpeed ? approachSpeed * first.Restitution * second.Restitution : 0;
    return Max(bounce, found.second ? Min(first.Spring, second.Spring) : second.Spring * first.Restitution);
}

// Negative when the two may still close the gap between them.
Fixed PartingSpeed(const FoundContact& found, const SceneSettings& settings, Fixed deltaTime) {
    // Counted apart, as a kick that is slower than the approach would otherwise vanish in the bounce.
    const Vector3 kick = (found.second ? found.second->body.Kick : Vector3{}) - found.first->body.Kick;
    const Fixed speed = BounceSpeed(found, settings) + Max(Dot(kick, found.contact.Normal), 0);
    return speed == 0 && found.gap > 0 ? -found.gap / deltaTime : speed;
}

// Keeps the two sides of a contact parting at no less than a target speed. It works in changes of their relative
// velocity, which the two share by their masses.
class Constraint {
public:
    Constraint(const FoundContact& found, Fixed partingSpeed)
        : _first(found.first->body),
          _second(found.second ? &found.second->body : nullptr),
          _normal(found.contact.Normal),
          _firstShare(found.FirstShare()),
          _friction(found.first->material.Friction * SecondMaterial(found).Friction),
          _partingSpeed(partingSpeed) {}

    // Returns how much the speed along the normal had to change.
    Fixed Enforce() {
        const Fixed change = Max(Dot(ClosingVelocity(), _normal) + _partingSpeed, -_speedStopped);
        _speedStopped += change;
        TakeAway(_normal * change);
        return Abs(change);
    }

    void ApplyFriction() {
        const Fixed grip = _friction * _speedStopped;
        if (grip == 0) return;
        const Vector3 closing = ClosingVelocity();
        const Vector3 sliding = closing - _normal * Dot(closing, _normal);
        TakeAway(sliding.ClampedTo(grip));
    }

private:
    Vector3 ClosingVelocity() const { return _second ? _first.Velocity - _second->Velocity : _first.Velocity; }

    void TakeAway(const Vector3& closing) {
        if (_second) {
            _first.Velocity -= closing * _firstShare;
            _second->Velocity += closing * (1 - _firstShare);
        } else {
            _first.Velocity -= closing;
        }
    }

    RigidBody& _first;
    RigidBody* _second;
    Vector3 _normal;
    Fixed _firstShare;
    Fixed _friction;
    Fixed _partingSpeed;
    Fixed _speedStopped;  // so far; never negative, as a contact cannot pull
};

}  // namespace

void SolveContacts(const FoundContacts& contacts, const SceneSettings& settings, Fixed deltaTime) {
    // Backwards, so that the static contacts have the last word: what is left unsettled never points into a wall.
    BoundedList<Constraint, kMaxContacts> constraints;
    for (const FoundContact* found = contacts.end(); found != contacts.begin();) {
        if ((--found)->IsSolid()) constraints.Add(*found, PartingSpeed(*found, settings, deltaTime));
    }

    for (int pass = 0; pass < kMaxPasses; ++pass) {
        Fixed largestChange = 0;
        for (Constraint& constraint : constraints) largestChange = Max(largestChange, constraint.Enforce());
        if (largestChange < kSettledSpeed) break;
    }
    for (Constraint& constraint : constraints) constraint.ApplyFriction();
}

}  // namespace korvalen::lockstep
