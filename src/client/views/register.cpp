/*
 * Holds handles to the views, not the views themselves, and answers look-ups with a linear search
 * that skips those already destroyed.
 */
#include "client/views/register.h"

#include "client/views/orb.h"
#include "client/views/rocket.h"

namespace korvalen {

void Register::Add(Rocket& rocket) {
    // Clears out destroyed cars here, so that the list does not grow as views are replaced.
    std::erase(_activeRockets, nullptr);
    _activeRockets.emplace_back(rocket);
}

void Register::Add(Orb& orb) {
    // There is one slot, so a new ball's view takes the place of the old one.
    _orb = orb;
}

template <class Predicate>
Rocket* Register::FindRocket(Predicate matches) const {
    for (const Handle<Rocket>& rocket : _activeRockets) {
        // A car may have been destroyed since the last Add, so its handle is tested before the
        // predicate dereferences it.
        if (rocket && matches(*rocket)) return rocket.Get();
    }
    return nullptr;
}

Rocket* Register::LocalRocket() const {
    return FindRocket([](const Rocket& rocket) { return rocket.IsLocal(); });
}

sim::EntityRef Register::LocalCarEntity() const {
    const Rocket* local = LocalRocket();
    return local ? local->Entity() : sim::EntityRef();
}

Rocket* Register::FindRocketByCar(const sim::EntityRef& car) const {
    return FindRocket([&](const Rocket& rocket) { return rocket.Entity() == car; });
}

Rocket* Register::FindRocketByGhost(sim::EntityRefGhost ghost) const {
    return FindRocket([&](const Rocket& rocket) { return rocket.Owner() == ghost; });
}

Orb* Register::FindOrbByBall(sim::EntityRefBall ball) const {
    // Null as well when the handle asked for belongs to another ball than the one registered.
    return _orb && ball == _orb->Entity() ? _orb.Get() : nullptr;
}

}  // namespace korvalen
