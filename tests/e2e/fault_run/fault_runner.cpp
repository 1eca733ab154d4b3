/*
 * Turns a timed plan into kills, stops and link conditions, and undoes them when their time is up.
 * RunUntil polls the clock, starts what is due and then heals what is due. What has been started
 * is remembered as end times, negative for none, so overlapping faults merge by keeping the later
 * end. HealAll takes every end time as past, but does not start what is left of the plan.
 */
#include "e2e/fault_run/fault_runner.h"

#include <algorithm>
#include <limits>
#include <thread>

#include <fmt/core.h>

namespace korvalen {
namespace {

constexpr double kChangeWaitSeconds = 10;
constexpr int kServerStartAttempts = 60;

// Until a line is added to one of the ledgers, for a while at most, and then the delay.
void AwaitChange(const std::vector<const FaultWorld::Player*>& players, double delay) {
    // A ledger that does not exist yet gives the largest uintmax_t instead of throwing, so its
    // creation counts as a change too.
    const auto sizes = [&] {
        std::vector<uintmax_t> all;
        std::error_code error;
        for (const FaultWorld::Player* player : players) {
            all.push_back(std::filesystem::file_size(player->Ledger(), error));
        }
        return all;
    };
    const SystemClock clock;
    const std::vector<uintmax_t> before = sizes();
    // Polls finely so that the kill lands just after the change. The runner's only thread waits
    // here, so nothing else is started or healed meanwhile.
    for (const double end = clock.Seconds() + kChangeWaitSeconds; sizes() == before && clock.Seconds() < end;) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(delay));
}

}  // namespace

FaultRunner::FaultRunner(FaultWorld& world, std::vector<Fault> plan, Narrator& narrator, std::vector<std::string> names)
    : _world(world),
      _plan(std::move(plan)),
      _narrator(narrator),
      _names(std::move(names)),
      _links(world.Players().size()),
      _downUntil(std::size(FaultWorld::kRegions), -1) {}

void FaultRunner::RunUntil(double end) {
    for (double now = _narrator.Elapsed(); now < end; now = _narrator.Elapsed()) {
        // Expects the plan in order of time: an entry behind a later one waits for it.
        for (; _next < _plan.size() && _plan[_next].at <= now; ++_next) Start(_plan[_next]);
        HealDue(now);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void FaultRunner::HealAll() {
    // A server that fails to start is put off by a second, which leaves infinity as it is, so the
    // next attempt still finds it due.
    constexpr double kAll = std::numeric_limits<double>::infinity();
    HealDue(kAll);
    for (int attempt = 0; std::ranges::any_of(_downUntil, [](double until) { return until >= 0; }); ++attempt) {
        if (attempt == kServerStartAttempts) throw std::runtime_error("a server does not start again");
        std::this_thread::sleep_for(std::chrono::seconds(1));
        HealDue(kAll);
    }
}

void FaultRunner::Start(const Fault& fault) {
    const auto say = [&] {
        _narrator.Say(fault.Describe(_names, {std::begin(FaultWorld::kRegions), std::end(FaultWorld::kRegions)}));
    };
    const auto target = static_cast<size_t>(fault.target);
    switch (fault.kind) {
        case Fault::Kind::KillGame: {
            FaultWorld::Player& player = _world.Players()[target];
            if (fault.isAfterChange) {
                // Overrides whatever the link had, even a cut, until Apply puts back what _links
                // holds for this player.
                player.proxy.SetConditions({.delaySeconds = fault.latency});
                AwaitChange({&player}, fault.delay);
            }
            say();
            FaultWorld::KillGame(player);
            Apply(player, _links[target]);
            break;
        }
        case Fault::Kind::KillServer: {
            std::vector<const FaultWorld::Player*> anyone;
            for (const FaultWorld::Player& each : _world.Players()) anyone.push_back(&each);
            if (fault.isAfterChange) AwaitChange(anyone, fault.delay);
            say();
            // A server that is already down is not killed again; its end time only moves out.
            if (_downUntil[target] < 0) _world.KillServer(FaultWorld::kRegions[target]);
            // The clock is read again here, so the outage counts from the kill and not from before
            // the wait.
            _downUntil[target] = std::max(_downUntil[target], _narrator.Elapsed() + fault.seconds);
            break;
        }
        case Fault::Kind::StopDatabase:
            say();
            if (_databaseUntil < 0) _world.StopDatabase();
            _databaseUntil = std::max(_databaseUntil, _narrator.Elapsed() + fault.seconds);
            break;
        case Fault::Kind::CutLink:
            say();
            _links[target].cutUntil = std::max(_links[target].cutUntil, _narrator.Elapsed() + fault.seconds);
            // Once one of the overlapping cuts drops connections, the merged cut does so when it
            // ends.
            _links[target].drops = _links[target].drops || fault.drops;
            Apply(_world.Players()[target], _links[target]);
            break;
        case Fault::Kind::SlowLink:
            say();
            _links[target].slowUntil = std::max(_links[target].slowUntil, _narrator.Elapsed() + fault.seconds);
            // The newest conditions replace the older ones, even where the older fault had the
            // later end.
            _links[target].slow = {.delaySeconds = fault.latency, .loss = fault.loss};
            Apply(_world.Players()[target], _links[target]);
            break;
    }
}

void FaultRunner::Apply(FaultWorld::Player& player, const Link& link) {
    // A cut hides a slow link. When the cut ends first, the slow conditions come back from
    // link.slow.
    if (link.cutUntil >= 0) {
        player.proxy.SetConditions({.isCut = true});
    } else {
        player.proxy.SetConditions(link.slowUntil >= 0 ? link.slow : FaultyProxy::Conditions{});
    }
}

void FaultRunner::HealDue(double now) {
    for (size_t index = 0; index < _links.size(); ++index) {
        Link& link = _links[index];
        FaultWorld::Player& player = _world.Players()[index];
        const bool endsCut = link.cutUntil >= 0 && link.cutUntil <= now;
        const bool endsSlow = link.slowUntil >= 0 && link.slowUntil <= now;
        if (endsCut) link.cutUntil = -1;
        if (endsSlow) link.slowUntil = -1;
        // The exchange clears the flag, so that a later cut does not inherit it.
        if (endsCut && std::exchange(link.drops, false)) player.proxy.DropConnections();
        if (endsCut || endsSlow) Apply(player, link);
    }
    // The database comes before the servers, which cannot start without it.
    if (_databaseUntil >= 0 && _databaseUntil <= now) {
        _world.StartDatabase();
        _databaseUntil = -1;
    }
    for (size_t server = 0; server < _downUntil.size(); ++server) {
        if (_downUntil[server] < 0 || _downUntil[server] > now) continue;
        try {
            _world.StartServer(FaultWorld::kRegions[server]);
            // Cleared only after StartServer returns, so a failed start stays marked as down.
            _downUntil[server] = -1;
        } catch (const std::exception&) {
            // A server gives up at once while the database is down, and says so; an operator would start it again.
            _narrator.Say(fmt::format("the {} server does not start yet", FaultWorld::kRegions[server]));
            _downUntil[server] = now + 1;
        }
    }
}

}  // namespace korvalen
