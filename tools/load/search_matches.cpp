/*
 * Runs one thread's share of the searching players against one server until the plan is over, then
 * gathers who started a match and who did not. Each round of Play admits players, polls the
 * network and then every player, and takes newly ready or settled players off the plan's shared
 * counts. Those counts are what the thread that conducts the run waits on, before it sets the time
 * of the searches and before it ends them.
 */
#include <algorithm>
#include <list>
#include <random>

#include "base/clock.h"
#include "load/search_plan.h"

namespace korvalen::load {
namespace {

constexpr double kLongestWaitSeconds = 0.001;

// A crowd that registers all at once would test the server's queue of password hashes instead.
constexpr int kMostArrivingAtOnce = 12;

class SearchingCrowd {
public:
    SearchingCrowd(SearchPlan& plan, size_t server, int size) : _plan(plan), _server(server), _size(size) {}

    SearchFigures Play() {
        while (!_plan.isOver) {
            AdmitPlayers();
            _network.Loop().WaitAndPoll(kLongestWaitSeconds);
            const double now = _clock.Seconds();
            for (SearchingPlayer& player : _players) player.Poll(now);
            ReportReadyPlayers();
            // Begins a second before the searches may start, so that players have their times
            // before the first is due.
            if (!_hasTimedSearches && now >= _plan.searchFrom - 1) TimeSearches();
            ReportSettledPlayers();
        }
        SearchFigures figures{.server = _server};
        for (const SearchingPlayer& player : _players) {
            if (player.Started()) figures.starts.push_back(*player.Started());
            // A player who started and failed later gives both a start and an error.
            if (player.HasFailed() || !player.Started()) ++figures.errors;
        }
        // Players who were never admitted are errors too: with a size of 200 and 180 in the list,
        // 20 are added.
        figures.errors += _size - static_cast<int>(_players.size());
        return figures;
    }

private:
    template <class Condition>
    int Count(Condition condition) const {
        return static_cast<int>(std::ranges::count_if(_players, condition));
    }

    void AdmitPlayers() {
        // Ready and failed players free their places, so with 9 still arriving, 3 more are let in.
        int arriving = Count([](const SearchingPlayer& player) { return !player.IsReady() && !player.HasFailed(); });
        for (; arriving < kMostArrivingAtOnce && std::ssize(_players) < _size; ++arriving) {
            _players.emplace_back(_network, _plan.servers[_server], _clock);
        }
    }

    void ReportReadyPlayers() {
        // Reported once for the whole share, when everyone has been admitted and is ready or has
        // failed; failures count here, or the run would wait for them in vain.
        if (_hasReported || std::ssize(_players) < _size) return;
        if (Count([](const SearchingPlayer& each) { return !each.IsReady() && !each.HasFailed(); }) > 0) return;
        _hasReported = true;
        _plan.unreadyPlayers -= _size;
    }

    // Each player at a time of its own, spread evenly over the plan's seconds.
    void TimeSearches() {
        _hasTimedSearches = true;
        std::uniform_real_distribution<double> offset(0, _plan.searchSeconds);
        for (SearchingPlayer& player : _players) player.SearchAt(_plan.searchFrom + offset(_random));
    }

    void ReportSettledPlayers() {
        const int settled = Count([](const SearchingPlayer& each) { return each.Started() || each.HasFailed(); });
        // Only the change since the last round is taken off: if 5 had settled and now 8 have, the
        // shared count drops by 3.
        _plan.unsettledPlayers -= settled - std::exchange(_settled, settled);
    }

    SearchPlan& _plan;
    size_t _server;
    int _size;
    bool _hasReported = false;
    bool _hasTimedSearches = false;
    int _settled = 0;
    std::minstd_rand _random{std::random_device{}()};
    SystemClock _clock;
    Network _network;
    std::list<SearchingPlayer> _players;
};

}  // namespace

SearchFigures SearchMatches(SearchPlan& plan, size_t server, int players) {
    return SearchingCrowd(plan, server, players).Play();
}

}  // namespace korvalen::load
