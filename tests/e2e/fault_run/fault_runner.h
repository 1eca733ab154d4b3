#pragma once

#include <string>
#include <vector>

#include "e2e/fault_run/fault_plan.h"
#include "e2e/fault_run/fault_world.h"
#include "e2e/fault_run/narrator.h"

namespace korvalen {

// Carries out a plan as its moments come, and heals each fault when its time is up. Overlapping faults of one kind
// last until the later end. One thread.
class FaultRunner {
public:
    FaultRunner(FaultWorld& world, std::vector<Fault> plan, Narrator& narrator, std::vector<std::string> names);

    // The plan's moments count from the narrator's start.
    void RunUntil(double end);

    // Everything, waiting for the servers to start again. Throws when one does not.
    void HealAll();

private:
    struct Link {
        double cutUntil = -1;
        bool drops = false;
        double slowUntil = -1;
        FaultyProxy::Conditions slow;
    };

    void Start(const Fault& fault);
    void HealDue(double now);
    static void Apply(FaultWorld::Player& player, const Link& link);

    FaultWorld& _world;
    std::vector<Fault> _plan;
    size_t _next = 0;
    Narrator& _narrator;
    std::vector<std::string> _names;
    std::vector<Link> _links;
    std::vector<double> _downUntil;
    double _databaseUntil = -1;
};

}  // namespace korvalen
