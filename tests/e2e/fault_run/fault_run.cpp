/*
 * Lets several games play against the servers while planned faults strike, and then checks that
 * each account balances. Each player has a thread that plays the routine and then holds its game
 * open. The main thread runs the faults, heals them, waits for the play to end, and settles the
 * accounts through the games that are still running. Only then are the games let go. The problems
 * from play, settling and quitting are gathered into one list, which is empty after a good run.
 */
#include "e2e/fault_run/fault_run.h"

#include <algorithm>
#include <latch>
#include <mutex>
#include <thread>

#include <fmt/core.h>

#include "e2e/fault_run/fault_runner.h"
#include "e2e/fault_run/ledger_audit.h"
#include "e2e/fault_run/player_routine.h"
#include "platform/backend/change_journal.h"
#include "server/storage/database.h"

namespace korvalen {
namespace {

// A run takes its players from the front of this list, so it can have six at most.
const std::vector<std::string> kNames{"ann", "bob", "cy", "dee", "eve", "fay"};
constexpr double kSettleSeconds = 120;

// Polls with the game's own pause, so that the game goes on meanwhile.
bool AwaitInGame(DrivenGame& game, const std::function<bool()>& condition, double seconds) {
    const SystemClock clock;
    // The pause is a command to the game, so a game that has died ends the wait with an exception.
    // The condition is looked at once more after the time is up, since it may have come true
    // during the last pause.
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

// A null coin or gem total leaves that field at its default, and so does a user without a row.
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
    // A profile that is not there counts as not yet matching, so the caller goes on polling.
    const std::optional<std::string> text = ReadFile(player.folder / "playerData.json");
    if (!text) return false;
    const DataNode profile = DataNode::Parse(*text, player.name + "'s profile");
    return profile["coin"].AsInt64() == totals.Coins() && profile["gem"].AsInt64() == totals.Gems() &&
           profile["pointCount"].AsInt64() == totals.points;
}

// The changes that a kill cut short.
size_t CountUnapplied(const PlayerLedger& ledger, const std::string& user, const std::vector<StoredJournal>& journals) {
    // A journal's last applied position covers the ones before it: with 7 applied, the changes at
    // 5 and 7 have arrived, and one at 8 has not. User and journal must match as well, since
    // positions are compared within one journal.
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
    // The journal is opened anew at each poll, because the game changes it from another process.
    const auto isEmpty = [&] { return ChangeJournal(player.Journal()).Unacknowledged().empty(); };
    if (!AwaitInGame(*player.game, isEmpty, kSettleSeconds)) return fail("the journal still holds changes");

    // The ledger and the tables are read only after the journal is empty. Read earlier, they would
    // show changes as missing that are still on their way.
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
                    "never reached the server, and {} grants of chests, gem packs, exchanges, upgrades and matches",
                    player.name, totals.Coins(), totals.Gems(), totals.points, ledger.changes.size(), ledger.runs,
                    CountUnapplied(ledger, *user, journals), ledger.grants.size()));
}

// The players' threads. A game ends with the thread that started it, so each one waits for the settling to be over
// before it quits its game, however the settling ends.
class PlayerThreads {
public:
    // The end is worked out once, so the players stop at the same moment on the shared clock. The
    // world, narrator and clock are held by reference in the threads and must outlive them.
    PlayerThreads(FaultWorld& world, const FaultRunOptions& options, Narrator& narrator, const SystemClock& clock)
        : _played(std::ssize(world.Players())) {
        const double end = clock.Seconds() + options.seconds;
        for (FaultWorld::Player& player : world.Players()) {
            const auto say = [&narrator, &player](const std::string& text) { narrator.Say(player.name + ": " + text); };
            // Each player gets a seed of their own: a run with seed 2 gives 62, 63, 64 and so on.
            // The routines are held by pointer, so a running thread's routine stays in place while
            // the vector grows.
            _routines.push_back(
                std::make_unique<PlayerRoutine>(world, player, options.seed * 31 + _routines.size(), say));
            _threads.emplace_back(
                [this, &clock, end, &player, routine = _routines.back().get()] { Play(*routine, player, clock, end); });
        }
    }

    // If an exception skips Quit, the threads still wait at the latch, and joining them without
    // opening it would hang.
    ~PlayerThreads() {
        if (!_settled.try_wait()) _settled.count_down();
        for (std::thread& thread : _threads) thread.join();
    }

    const std::vector<std::unique_ptr<PlayerRoutine>>& Routines() const { return _routines; }
    // Once this returns, no routine is running, and their tallies and failures can be read without
    // a lock.
    void AwaitPlayed() { _played.wait(); }

    // Gives what went wrong as the games quit.
    std::vector<std::string> Quit() {
        // The latch opens before the joins, since the threads wait at it. It can be counted down
        // only once, so Quit must not be called twice.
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
            // The error is noted and not passed on: leaving the thread it would end the whole
            // program, and the count below would be missed, so that AwaitPlayed would wait for
            // ever.
            Note(player.name + ": " + error.what());
        }
        _played.count_down();
        _settled.wait();
        try {
            // There may be no game left after a routine that failed, and then there is nothing to
            // quit.
            if (player.game) player.game->Quit();
        } catch (const std::exception& error) {
            Note(player.name + ": " + error.what());
        }
    }

    void Note(const std::string& problem) {
        // Several players may fail at the same time, each on their own thread.
        const std::scoped_lock lock(_mutex);
        _quitProblems.push_back(problem);
    }

    std::vector<std::unique_ptr<PlayerRoutine>> _routines;
    std::vector<std::thread> _threads;
    // Counted down by each player as their routine ends, whether it ended well or not.
    std::latch _played;
    // Holds the games open until the accounts are settled.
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
    // Declared after the world, the narrator and the clock, so it is destroyed before them, and
    // its threads are joined while these still exist.
    PlayerThreads players(world, options, narrator, clock);
    const std::vector<Fault> plan =
        PlanFaults(options.seed, options.seconds, options.players, static_cast<int>(std::size(FaultWorld::kRegions)));
    FaultRunner faults(world, plan, narrator, names);
    faults.RunUntil(options.seconds);
    // Healing comes before the wait for the players, who may need the servers and their links to
    // finish.
    faults.HealAll();
    narrator.Say("every fault healed");
    players.AwaitPlayed();

    std::vector<std::string> problems;
    for (size_t index = 0; index < names.size(); ++index) {
        const PlayerRoutine& routine = *players.Routines()[index];
        const PlayerRoutine::Tally& tally = routine.Counts();
        narrator.Say(fmt::format("{}: {} matches, {} purchases, {} chests, {} upgrades, {} starts, {} interruptions",
                                 names[index], tally.matches, tally.purchases, tally.chests, tally.upgrades,
                                 tally.restarts, tally.interruptions));
        for (const std::string& failure : routine.Failures()) problems.push_back(names[index] + ": " + failure);
    }
    const std::unique_ptr<server::Database> database = world.OpenDatabase();
    for (FaultWorld::Player& player : world.Players()) {
        // Caught for each player, so that one whose game has died does not keep the others from
        // being settled.
        try {
            Settle(player, *database, problems, narrator);
        } catch (const std::runtime_error& error) {
            problems.push_back(player.name + ": " + error.what());
        }
    }
    // Comes after the settling, which polls through the running games.
    std::ranges::move(players.Quit(), std::back_inserter(problems));
    return problems;
}

}  // namespace korvalen
