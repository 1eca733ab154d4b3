#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "sim/entities/entity_ref.h"

namespace korvalen {

class Orb;
class Rocket;

// Finds a context's views by the simulation's handles. A view leaves it when it is destroyed; every look-up may be
// null.
class Register {
public:
    void Add(Rocket& rocket);
    void Add(Orb& orb);

    Rocket* LocalRocket() const;
    sim::EntityRef LocalCarEntity() const;  // none while there is no local car
    Orb* GetOrb() const { return _orb.Get(); }

    Rocket* FindRocketByCar(const sim::EntityRef& car) const;
    Rocket* FindRocketByGhost(sim::EntityRefGhost ghost) const;
    Orb* FindOrbByBall(sim::EntityRefBall ball) const;

private:
    template <class Predicate>
    Rocket* FindRocket(Predicate matches) const;

    std::vector<Handle<Rocket>> _activeRockets;
    Handle<Orb> _orb;
};

}  // namespace korvalen
