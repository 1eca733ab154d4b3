#include "e2e/fault_run/fault_run.h"

#include <algorithm>
#include <cstdio>
#include <latch>
#include <mutex>
#include <thread>

#include <fmt/core.h>

#include "e2e/fault_run/fault_plan.h"
#include "e2e/fault_run/fault_world.h"
#include "e2e/fault_run/ledger_audit.h"
#include "e2e/fault_run/player_routine.h"
#include "platform/backend/change_journal.h"
#include "server/storage/database.h"

namespace korvalen {
namespace {

const std::vector<std::string> kNames{"ann", "bob", "cy", "dee", "eve", "fay"};
constexpr double kSettleSeconds = 120;
constexpr double kChangeWaitSeconds = 10;
constexpr int kServerStartAttempts = 60;

class Narrator {
public:
    void Say(const std::string& text) {
        const std::scoped_lock lock(_mutex);
        std::printf("%7.1fs %s\n", _clock.Seconds() - _start, text.c_str());
        std::fflush(stdout);
    }
    double Elapsed() const { return _clock.Seconds() - _start; }

private:
    std::mutex _mutex;
    SystemClock _clock;
    double _start = _clock.Seconds();
};

// Carries out the plan as its moments come, and heals each fault when its time is up.
class FaultRunner {
public:
    FaultRunner(FaultWorld& world, std::vector<Fault> plan, Narrator& narrator, const std::vector<std::string>& names)
        : _world(world),
          _plan(std::move(plan)),
          _narrator(narrator),
          _names(names),
          _links(world.Players().size()),
          _downUntil(std::size(FaultWorld::kRegions), -1) {}

    void RunUntil(double end) {
        for (double now = _narrator.Elapsed(); now < end; now = _narrator.Elapsed()) {
            for (; _next < _plan.size() && _plan[_next].at <= now; ++_next) Start(_plan[_next]);
            HealDue(now);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // Everything, waiting for the servers to start again.
    void HealAll() {
        constexpr double kAll = std::numeric_limits<double>::infinity();
        HealDue(kAll);
        for (int attempt = 0; std::ranges::any_of(_downUntil, [](double until) { return until >= 0; }); ++attempt) {
            if (attempt == kServerStartAttempts) throw std::runtime_error("a server does not start again");
            std::this_thread::sleep_for(std::chrono::seconds(1));
            HealDue(kAll);
        }
    }

private:
    struct Link {
        double cutUntil = -1;
        bool drops = false;
        double slowUntil = -1;
        FaultyProxy::Conditions slow;
    };

    void Start(const Fault& fault) {
        const auto say = [&] {
            _narrator.Say(fault.Describe(_names, {std::begin(FaultWorld::kRegions), std::end(FaultWorld::kRegions)}));
        };
        const size_t target = static_cast<size_t>(fault.target);
        switch (fault.kind) {
            case Fault::Kind::KillGame: {
                FaultWorld::Player& player = _world.Players()[target];
                if (fault.isAfterChange) {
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
                if (_downUntil[target] < 0) _world.KillServer(FaultWorld::kRegions[target]);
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
                _links[target].drops = _links[target].drops || fault.drops;
                Apply(_world.Players()[target], _links[target]);
                break;
            case Fault::Kind::SlowLink:
                say();
                _links[target].slowUntil = std::max(_links[target].slowUntil, _narrator.Elapsed() + fault.seconds);
                _links[target].slow = {.delaySeconds = fault.latency, .loss = fault.loss};
                Apply(_world.Players()[target], _links[target]);
                break;
        }
    }

    // Until a line is added to one of the ledgers, for a while at most, and then the delay.
    static void AwaitChange(const std::vector<const FaultWorld::Player*>& players, double delay) {
        const auto sizes = [&] {
            std::vector<uintmax_t> all;
            std::error_code error;
            for (const FaultWorld::Player* player : players)
                all.push_back(std::filesystem::file_size(player->Ledger(), error));
            return all;
        };
        const SystemClock clock;
        const std::vector<uintmax_t> before = sizes();
        for (const double end = clock.Seconds() + kChangeWaitSeconds; sizes() == before && clock.Seconds() < end;) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(delay));
    }

    static void Apply(FaultWorld::Player& player, const Link& link) {
        if (link.cutUntil >= 0) {
            player.proxy.SetConditions({.isCut = true});
        } else {
            player.proxy.SetConditions(link.slowUntil >= 0 ? link.slow : FaultyProxy::Conditions{});
        }
    }

    void HealDue(double now) {
        for (size_t index = 0; index < _links.size(); ++index) {
            Link& link = _links[index];
            FaultWorld::Player& player = _world.Players()[index];
            const bool endsCut = link.cutUntil >= 0 && link.cutUntil <= now;
            const bool endsSlow = link.slowUntil >= 0 && link.slowUntil <= now;
            if (endsCut) link.cutUntil = -1;
            if (endsSlow) link.slowUntil = -1;
            if (endsCut && std::exchange(link.drops, false)) player.proxy.DropConnections();
            if (endsCut || endsSlow) Apply(player, link);
        }
        if (_databaseUntil >= 0 && _databaseUntil <= now) {
            _world.StartDatabase();
            _databaseUntil = -1;
        }
        for (size_t server = 0; server < _downUntil.size(); ++server) {
            if (_downUntil[server] < 0 || _downUntil[server] > now) continue;
            try {
                _world.StartServer(FaultWorld::kRegions[server]);
                _downUntil[server] = -1;
            } catch (const std::exception&) {
                // It gives up at once while the database is down, as it says on its own; an operator would start it
                // again.
                _narrator.Say(fmt::format("the {} server does not start yet", FaultWorld::kRegions[server]));
                _downUntil[server] = now + 1;
            }
        }
    }

    FaultWorld& _world;
    std::vector<Fault> _plan;
    size_t _next = 0;
    Narrator& _narrator;
    const std::vector<std::string>& _names;
    std::vector<Link> _links;
    std::vector<double> _downUntil;
    double _databaseUntil = -1;
};

// Polls with the game's own pause, so that the game goes on meanwhile.
bool AwaitInGame(DrivenGame& game, const std::function<bool()>& condition, double seconds) {
    const SystemClock clock;
    for (const double end = clock.Seconds() + seconds; clock.Seconds() < end; game.Do("sleep 0.25")) {
        if (condition()) return true;
    }
    return condition();
}

std::vector<StoredJournal> LoadJournals(server::Database& database) {
    std::vector<StoredJournal> journals;
    database.Query("SELECT user_id, journal, last_applied FROM journals", {}, [&](const server::SqlRow& row) {
        const Bytes journal = row.Blob(1);
        journals.push_back({row.Text(0), std::string(journal.begin(), journal.end()), row.Number(2)});
    });
    return journals;
}

StoredTotals LoadTotals(server::Database& database, const std::string& user) {
    StoredTotals totals;
    database.Query("SELECT total_coin, total_gem, total_point FROM players WHERE user_id = $1", {user},
                   [&](const server::SqlRow& row) {
                       if (!row.IsNull(0)) totals.coins = row.Number(0);
                       if (!row.IsNull(1)) totals.gems = row.Number(1);
                       totals.points = row.Number(2);
                   });
    return totals;
}

// What the game shows is the server's once it has heard back.
bool ShowsTotals(const FaultWorld::Player& player, const StoredTotals& totals) {
    const std::optional<std::string> text = ReadFile(player.folder / "playerData.json");
    if (!text) return false;
    const DataNode profile = DataNode::Parse(*text, player.name + "'s profile");
    return profile["coin"].AsInt64() == totals.Coins() && profile["gem"].AsInt64() == totals.Gems() &&
           profile["pointCount"].AsInt64() == totals.points;
}

// The changes that a kill cut short.
size_t CountUnapplied(const PlayerLedger& ledger, const std::string& user, const std::vector<StoredJournal>& journals) {
    return static_cast<size_t>(std::ranges::count_if(ledger.changes, [&](const PlayerLedger::Change& change) {
        return std::ranges::none_of(journals, [&](const StoredJournal& stored) {
            return stored.user == user && stored.journal == change.journal && stored.lastApplied >= change.position;
        });
    }));
}

// Every change that the game has kept must reach the server, and then the account must balance.
void Settle(FaultWorld::Player& player, server::Database& database, std::vector<std::string>& problems,
            Narrator& narrator) {
    const auto fail = [&](const std::string& what) {
        problems.push_back(player.name + ": " + what);
        narrator.Say(problems.back());
    };
    const auto isEmpty = [&] { return ChangeJournal(player.Journal()).Unacknowledged().empty(); };
    if (!AwaitInGame(*player.game, isEmpty, kSettleSeconds)) return fail("the journal still holds changes");

    const PlayerLedger ledger = PlayerLedger::Read(player.Ledger());
    const std::vector<StoredJournal> journals = LoadJournals(database);
    const std::optional<std::string> user = UserOfLedger(ledger, journals);
    if (!user) return fail("the server has none of the game's changes");
    const StoredTotals totals = LoadTotals(database, *user);
    for (const std::string& problem : Audit(ledger, *user, journals, totals)) fail(problem);
    if (!AwaitInGame(*player.game, [&] { return ShowsTotals(player, totals); }, kSettleSeconds)) {
        fail("the game's profile does not show the server's totals");
    }
    narrator.Say(
        fmt::format("{}: {} coins, {} gems and {} points on the server, from {} changes in {} runs, of which {} "
                    "never reached the server",
                    player.name, totals.Coins(), totals.Gems(), totals.points, ledger.changes.size(), ledger.runs,
                    CountUnapplied(ledger, *user, journals)));
}

// The players' threads. A game ends with the thread that started it, so each one waits for the settling to be over
// before it quits its game, however the settling ends.
class PlayerThreads {
public:
    PlayerThreads(FaultWorld& world, const FaultRunOptions& options, Narrator& narrator, const SystemClock& clock)
        : _played(std::ssize(world.Players())) {
        const double end = clock.Seconds() + options.seconds;
        for (FaultWorld::Player& player : world.Players()) {
            const auto say = [&narrator, &player](const std::string& text) { narrator.Say(player.name + ": " + text); };
            _routines.push_back(
                std::make_unique<PlayerRoutine>(world, player, options.seed * 31 + _routines.size(), say));
            _threads.emplace_back(
                [this, &clock, end, &player, routine = _routines.back().get()] { Play(*routine, player, clock, end); });
        }
    }

    ~PlayerThreads() {
        if (!_settled.try_wait()) _settled.count_down();
        for (std::thread& thread : _threads) thread.join();
    }

    const std::vector<std::unique_ptr<PlayerRoutine>>& Routines() const { return _routines; }
    void AwaitPlayed() { _played.wait(); }

    // Gives what went wrong as the games quit.
    std::vector<std::string> Quit() {
        _settled.count_down();
        for (std::thread& thread : _threads) thread.join();
        _threads.clear();
        const std::scoped_lock lock(_mutex);
        return _quitProblems;
    }

private:
    void Play(PlayerRoutine& routine, FaultWorld::Player& player, const SystemClock& clock, double end) {
        try {
            routine.Run(clock, end);
        } catch (const std::exception& error) {
            Note(player.name + ": " + error.what());
        }
        _played.count_down();
        _settled.wait();
        try {
            if (player.game) player.game->Quit();
        } catch (const std::exception& error) {
            Note(player.name + ": " + error.what());
        }
    }

    void Note(const std::string& problem) {
        const std::scoped_lock lock(_mutex);
        _quitProblems.push_back(problem);
    }

    std::vector<std::unique_ptr<PlayerRoutine>> _routines;
    std::vector<std::thread> _threads;
    std::latch _played;
    std::latch _settled{1};
    std::mutex _mutex;
    std::vector<std::string> _quitProblems;
};

}  // namespace

std::vector<std::string> RunFaults(const FaultRunOptions& options) {
    Narrator narrator;
    const std::vector<std::string> names(kNames.begin(), kNames.begin() + options.players);
    FaultWorld world(names, options.matchSeconds);
    if (const char* reason = world.Unavailable()) throw std::runtime_error(reason);
    narrator.Say(
        fmt::format("{} players, half at the eu server and half at the us one, on one database", names.size()));

    // Play and faults, side by side, until everything is healed and every player is home.
    const SystemClock clock;
    PlayerThreads players(world, options, narrator, clock);
    const std::vector<Fault> plan =
        PlanFaults(options.seed, options.seconds, options.players, static_cast<int>(std::size(FaultWorld::kRegions)));
    FaultRunner faults(world, plan, narrator, names);
    faults.RunUntil(options.seconds);
    faults.HealAll();
    narrator.Say("every fault healed");
    players.AwaitPlayed();

    std::vector<std::string> problems;
    for (size_t index = 0; index < names.size(); ++index) {
        const PlayerRoutine& routine = *players.Routines()[index];
        const PlayerRoutine::Tally& tally = routine.Counts();
        narrator.Say(fmt::format("{}: {} matches, {} purchases, {} chests, {} starts, {} interruptions", names[index],
                                 tally.matches, tally.purchases, tally.chests, tally.restarts, tally.interruptions));
        for (const std::string& failure : routine.Failures()) problems.push_back(names[index] + ": " + failure);
    }
    const std::unique_ptr<server::Database> database = world.OpenDatabase();
    for (FaultWorld::Player& player : world.Players()) {
        try {
            Settle(player, *database, problems, narrator);
        } catch (const std::runtime_error& error) {
            problems.push_back(player.name + ": " + error.what());
        }
    }
    std::ranges::move(players.Quit(), std::back_inserter(problems));
    return problems;
}

}  // namespace korvalen
