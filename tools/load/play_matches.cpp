#include <algorithm>
#include <list>

#include "base/clock.h"
#include "load/load_plan.h"
#include "load/synthetic_player.h"
#include "protocol/secrets.h"

namespace korvalen::load {
namespace {

constexpr double kLongestWaitSeconds = 0.001;
// The players look at the time at most this often, which is how closely each one's frames keep to their beat.
constexpr double kRoundSeconds = 0.00025;

// A crowd that arrives all at once would test the server's queue of password hashes instead. The players of a match
// arrive together, as a room's players do once they have found it, so that a server that turns one away as full turns
// them all away: one that arrived a few seconds after the rest could find the server free again and make the room anew
// there, while the rest had gone on to another server.
constexpr int kMostArrivingAtOnce = 2 * kPlayersPerMatch;

class Crowd {
public:
    Crowd(LoadPlan& plan, size_t server, int matches)
        : _plan(plan), _server(server), _size(matches * kPlayersPerMatch) {}

    LoadFigures Play() {
        while (_plan.phase == LoadPlan::Phase::SettingUp) {
            AdmitPlayers();
            Poll();
            ReportSettledPlayers();
        }
        for (SyntheticPlayer& player : _players) player.TakeFigures();
        while (_plan.phase == LoadPlan::Phase::Measuring) Poll();
        return Summarize();
    }

private:
    template <class Condition>
    int Count(Condition condition) const {
        return static_cast<int>(std::ranges::count_if(_players, condition));
    }

    void AdmitPlayers() {
        int arriving = Count([](const SyntheticPlayer& player) { return !player.IsInRoom() && !player.HasFailed(); });
        for (; arriving + kPlayersPerMatch <= kMostArrivingAtOnce && std::ssize(_players) < _size;
             arriving += kPlayersPerMatch) {
            const std::string room = _roomPrefix + std::to_string(_players.size() / kPlayersPerMatch);
            for (int seat = 0; seat < kPlayersPerMatch; ++seat) {
                _players.emplace_back(_network, _plan.servers, _server, _clock, room);
            }
        }
    }

    void Poll() {
        _network.Loop().WaitAndPoll(kLongestWaitSeconds);
        const double now = _clock.Seconds();
        if (now < _lastRound + kRoundSeconds) return;
        _lastRound = now;
        for (SyntheticPlayer& player : _players) player.Poll(now);
    }

    void ReportSettledPlayers() {
        const int settled = Count([](const SyntheticPlayer& each) { return each.IsPlaying() || each.HasFailed(); });
        _plan.unsettledPlayers -= settled - std::exchange(_settled, settled);
    }

    LoadFigures Summarize() {
        LoadFigures figures{.errors = _size};
        for (SyntheticPlayer& player : _players) {
            const LinkFigures link = player.TakeFigures();
            figures.serversLeft += player.ServersLeft();
            figures.playedElsewhere += player.PlaysElsewhere() ? 1 : 0;
            figures.bytesDown += link.bytesDown;
            figures.bytesUp += link.bytesUp;
            if (link.tickOffsets.empty()) continue;

            if (!player.HasFailed()) --figures.errors;
            const double onTime = std::ranges::min(link.tickOffsets);
            for (const double offset : link.tickOffsets) {
                figures.tickLatenessMs.push_back(static_cast<float>((offset - onTime) * 1000));
            }
        }
        return figures;
    }

    LoadPlan& _plan;
    size_t _server;
    int _size;
    int _settled = 0;
    double _lastRound = 0;
    std::string _roomPrefix = "load-" + protocol::SecureRandomHex(4) + "-";
    SystemClock _clock;
    // A socket for each player's match would cost this program more than the server the matches.
    Network _network{{.sharesMatchSocket = true}};
    std::list<SyntheticPlayer> _players;
};

}  // namespace

LoadFigures PlayMatches(LoadPlan& plan, size_t server, int matches) {
    return Crowd(plan, server, matches).Play();
}

}  // namespace korvalen::load
