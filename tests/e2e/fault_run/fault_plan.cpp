/*
 * Draws the faults of a run from a seed, and puts them into words for the log. PlanFaults walks
 * through the run in random gaps and gives each fault a kind, and then the target, durations and
 * link conditions which that kind uses. The other fields keep their defaults. Describe reads the
 * same fields back, with names in place of indexes.
 */
#include "e2e/fault_run/fault_plan.h"

#include <random>

#include <fmt/core.h>

namespace korvalen {
namespace {

// Seconds without new faults at both ends of a run, so a run of 30 seconds or less has an empty
// plan. A slow link, the longest fault, lasts at most 15 seconds too.
constexpr double kCalmStart = 15;
constexpr double kCalmEnd = 15;
constexpr double kMeanGap = 6;

// Empty for a kill that waits for no change, even where a latency or delay has been drawn for it.
std::string Moment(const Fault& fault) {
    if (!fault.isAfterChange) return "";
    const std::string slowed = fault.latency > 0 ? fmt::format(" on a {:.0f}ms link", fault.latency * 1000) : "";
    return fmt::format(" {:.0f}ms after a change{}", fault.delay * 1000, slowed);
}

}  // namespace

std::string Fault::Describe(const std::vector<std::string>& players, const std::vector<std::string>& servers) const {
    switch (kind) {
        case Kind::KillGame: return fmt::format("kill {}'s game{}", players.at(target), Moment(*this));
        case Kind::KillServer:
            return fmt::format("kill the {} server{} for {:.1f}s", servers.at(target), Moment(*this), seconds);
        case Kind::StopDatabase: return fmt::format("stop the database for {:.1f}s", seconds);
        case Kind::CutLink:
            return fmt::format("cut {}'s link for {:.1f}s{}", players.at(target), seconds,
                               drops ? ", then drop it" : "");
        case Kind::SlowLink:
            return fmt::format("slow {}'s link to {:.0f}ms each way, losing {:.0f}%, for {:.1f}s", players.at(target),
                               latency * 1000, loss * 100, seconds);
    }
    return {};
}

// The draws come from one generator in a fixed order, so one more or one fewer changes the rest of
// the plan for the same seed. There must be at least one player and one server.
std::vector<Fault> PlanFaults(uint64_t seed, double runSeconds, int players, int servers) {
    std::mt19937_64 random(seed);
    std::exponential_distribution<double> gap(1 / kMeanGap);
    const auto between = [&](double least, double most) { return std::uniform_real_distribution(least, most)(random); };
    const auto chance = [&](double share) { return between(0, 1) < share; };
    const auto player = [&] { return std::uniform_int_distribution(0, players - 1)(random); };

    std::vector<Fault> faults;
    for (double at = kCalmStart + gap(random); at < runSeconds - kCalmEnd; at += gap(random)) {
        Fault fault{.at = at};
        // The bounds are cumulative: 35% kill a game, 7% stop the database, 18% cut a link, 20%
        // slow one and 20% kill a server.
        const double kind = between(0, 1);
        if (kind < 0.35) {
            fault.kind = Fault::Kind::KillGame;
            fault.target = player();
        } else if (kind < 0.42) {
            fault.kind = Fault::Kind::StopDatabase;
            fault.seconds = between(1, 4);
        } else if (kind < 0.6) {
            fault.kind = Fault::Kind::CutLink;
            fault.target = player();
            fault.seconds = between(1, 8);
            fault.drops = chance(0.5);
        } else if (kind < 0.8) {
            fault.kind = Fault::Kind::SlowLink;
            fault.target = player();
            fault.seconds = between(3, 15);
            fault.latency = between(0.02, 0.3);
            fault.loss = between(0, 0.1);
        } else {
            fault.kind = Fault::Kind::KillServer;
            fault.target = std::uniform_int_distribution(0, servers - 1)(random);
            fault.seconds = between(0.5, 5);
        }
        if (fault.kind == Fault::Kind::KillGame) {
            fault.isAfterChange = chance(0.6);
            // With 0.1 s each way, the change arrives after about 0.1 s and its answer after 0.2
            // s. Delays of up to 2.5 times the latency, here 0.25 s, reach just past both.
            fault.latency = between(0.02, 0.2);
            // At once, the kill may come while the journal is still saving the change.
            fault.delay = chance(0.3) ? 0 : between(0, 2.5 * fault.latency);
        } else if (fault.kind == Fault::Kind::KillServer) {
            fault.isAfterChange = chance(0.5);
            fault.delay = between(0, 0.02);
        }
        faults.push_back(fault);
    }
    return faults;
}

}  // namespace korvalen
