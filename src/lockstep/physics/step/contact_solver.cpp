#include "lockstep/physics/step/contact_solver.h"

namespace korvalen::lockstep {
namespace {

// Enough for a pile-up of cars to settle. A lone contact is right after one pass.
constexpr int kMaxPasses = 4;
constexpr Fixed kSettledSpeed = 0.01_fx;

// Keeps the two sides of a contact parting at no less than a target speed. It works in changes of their relative
// velocity, which the two share by their masses.
class Constraint {
public:
    Constraint(const FoundContact& found, const SceneSettings& settings, Fixed deltaTime)
        : _first(found.first->body),
          _second(found.second ? &found.second->body : nullptr),
          _normal(found.contact.Normal),
          _firstShare(_second ? _first.InverseMass / (_first.InverseMass + _second->InverseMass) : 1) {
        const PhysicsMaterial& material = found.first->material;
        const PhysicsMaterial& other = _second ? found.second->material : OrInert(found.neighbor->collider->Material);
        _friction = material.Friction * other.Friction;

        const Vector3 approach = found.first->approachVelocity - (_second ? found.second->approachVelocity : Vector3{});
        const Fixed approachSpeed = Dot(approach, _normal);
        if (approachSpeed > settings.MinBounceSpeed)
            _partingSpeed = approachSpeed * material.Restitution * other.Restitution;
        if (!_second) _partingSpeed = Max(_partingSpeed, other.Spring * material.Restitution);

        // Without this a kick that is slower than the approach would vanish in the bounce.
        _partingSpeed += Max(Dot((_second ? _second->Kick : Vector3{}) - _first.Kick, _normal), 0);

        if (_partingSpeed == 0 && found.gap > 0) _partingSpeed = -found.gap / deltaTime;
    }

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
        if ((--found)->IsSolid()) constraints.Add(*found, settings, deltaTime);
    }

    for (int pass = 0; pass < kMaxPasses; ++pass) {
        Fixed largestChange = 0;
        for (Constraint& constraint : constraints) largestChange = Max(largestChange, constraint.Enforce());
        if (largestChange < kSettledSpeed) break;
    }
    for (Constraint& constraint : constraints) constraint.ApplyFriction();
}

}  // namespace korvalen::lockstep
