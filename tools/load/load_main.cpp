#include <algorithm>
#include <ctime>
#include <future>
#include <map>
#include <set>
#include <thread>

#include <CLI/CLI.hpp>

#include "base/clock.h"
#include "base/log.h"
#include "load/load_plan.h"
#include "load/loopback_server.h"
#include "load/search_plan.h"
#include "load/synthetic_player.h"
#include "protocol/transport/socket_allowance.h"

// Plays synthetic clients over the real protocol against a server on this machine, and prints one line of figures.
// A tick's lateness is taken from when its datagram reached this machine, so that this program's delays in taking it in
// do not count; a program that is slow to send its players' input still makes the server's work late.
namespace korvalen::load {
namespace {

using namespace std::chrono_literals;

constexpr int kMatchesPerThread = 35;
// A client's handshakes take this program more time than the server's take it.
constexpr int kLoginsPerThread = 100;
constexpr double kLongestSetUpSeconds = 300;

struct Options {
    std::vector<std::string> servers;
    std::vector<std::string> fingerprints;
    int matches = 1;
    double seconds = 10;
    int loginsPerSecond = 0;
    bool startAtFirst = false;
    int searchingPlayers = 0;
    double searchSeconds = 10;
};

// The logins are shared by threads of their own.
void StartLoginStreams(const LoadPlan& plan, int loginsPerSecond, std::vector<std::future<LoadFigures>>& threads) {
    const int count = std::max(1, (loginsPerSecond + kLoginsPerThread - 1) / kLoginsPerThread);
    for (int index = 0; index < count; ++index) {
        const int share = loginsPerSecond / count + (index < loginsPerSecond % count ? 1 : 0);
        threads.push_back(std::async(std::launch::async, LogInSteadily, std::cref(plan), share));
    }
}

// The processor time of all this program's threads so far.
double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

struct Measurement {
    // How long it really lasted.
    double seconds = 0;
    // The cores that this program used meanwhile.
    double cores = 0;
};

Measurement Conduct(LoadPlan& plan, double seconds) {
    const SystemClock clock;
    const double giveUpAt = clock.Seconds() + kLongestSetUpSeconds;
    while (plan.unsettledPlayers > 0 && clock.Seconds() < giveUpAt) std::this_thread::sleep_for(10ms);

    log::Info("Measuring for {} s", seconds);
    const double start = clock.Seconds();
    const double processorStart = ProcessorSeconds();
    plan.phase = LoadPlan::Phase::Measuring;
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    plan.phase = LoadPlan::Phase::Over;
    const double lasted = clock.Seconds() - start;
    return {lasted, (ProcessorSeconds() - processorStart) / lasted};
}

LoadFigures Sum(std::vector<std::future<LoadFigures>>& threads) {
    LoadFigures sum;
    for (auto& thread : threads) {
        const LoadFigures figures = thread.get();
        sum.errors += figures.errors;
        sum.logins += figures.logins;
        sum.serversLeft += figures.serversLeft;
        sum.playedElsewhere += figures.playedElsewhere;
        sum.bytesDown += figures.bytesDown;
        sum.bytesUp += figures.bytesUp;
        std::ranges::copy(figures.tickLatenessMs, std::back_inserter(sum.tickLatenessMs));
    }
    return sum;
}

float Percentile(std::vector<float>& samples, size_t percent) {
    if (samples.empty()) return 0;
    const auto nth = samples.begin() + static_cast<ptrdiff_t>(samples.size() * percent / 100);
    std::ranges::nth_element(samples, nth);
    return *nth;
}

std::vector<ServerEndpoint> ServersOf(const Options& options) {
    if (options.servers.size() != options.fingerprints.size()) {
        throw std::runtime_error("Give one --fingerprint for each --server, in the same order");
    }
    std::vector<ServerEndpoint> servers;
    for (size_t index = 0; index < options.servers.size(); ++index) {
        // Throws for a malformed fingerprint here, where it can be reported, rather than on every thread.
        protocol::TlsContext::TrustingFingerprint(options.fingerprints[index]);
        servers.push_back({ParseLoopback(options.servers[index]), options.fingerprints[index]});
    }
    protocol::AllowManySockets();
    return servers;
}

int Run(const Options& options) {
    const int clients = options.matches * kPlayersPerMatch;
    LoadPlan plan{.servers = ServersOf(options), .unsettledPlayers = clients};

    // Each server has its share of the matches, in threads of its own.
    std::vector<std::future<LoadFigures>> threads;
    const int servers = options.startAtFirst ? 1 : std::ssize(plan.servers);
    for (int index = 0; index < servers; ++index) {
        const int share = options.matches / servers + (index < options.matches % servers ? 1 : 0);
        for (int left = share; left > 0; left -= kMatchesPerThread) {
            threads.push_back(std::async(std::launch::async, PlayMatches, std::ref(plan), static_cast<size_t>(index),
                                         std::min(left, kMatchesPerThread)));
        }
    }
    StartLoginStreams(plan, options.loginsPerSecond, threads);

    const auto [seconds, cores] = Conduct(plan, options.seconds);
    LoadFigures sum = Sum(threads);
    fmt::print(R"({{"clients":{},"errors":{},"p99_tick_late_ms":{:.1f},"down_bytes_per_client_s":{:.0f},)"
               R"("up_bytes_per_client_s":{:.0f},"p50_tick_late_ms":{:.1f},"logins_per_s":{:.1f},)"
               R"("servers_left":{},"played_elsewhere":{},"cores":{:.2f}}})"
               "\n",
               clients, sum.errors, Percentile(sum.tickLatenessMs, 99), sum.bytesDown / clients / seconds,
               sum.bytesUp / clients / seconds, Percentile(sum.tickLatenessMs, 50), sum.logins / seconds,
               sum.serversLeft, sum.playedElsewhere, cores);
    return sum.errors == 0 ? 0 : 1;
}

// Players who search for quick matches, rather than being seated: how many humans each match that starts holds, and
// whether any room's players tell of different matches.
int RunSearch(const Options& options) {
    constexpr int kPlayersPerThread = 200;
    constexpr double kLongestSearchSeconds = 120;
    SearchPlan plan{.servers = ServersOf(options), .searchSeconds = options.searchSeconds};
    plan.unreadyPlayers = plan.unsettledPlayers = options.searchingPlayers;

    // Each server is told of by its share of the players.
    std::vector<std::future<SearchFigures>> threads;
    const int servers = std::ssize(plan.servers);
    for (int index = 0; index < servers; ++index) {
        const int share = options.searchingPlayers / servers + (index < options.searchingPlayers % servers ? 1 : 0);
        for (int left = share; left > 0; left -= kPlayersPerThread) {
            threads.push_back(std::async(std::launch::async, SearchMatches, std::ref(plan), static_cast<size_t>(index),
                                         std::min(left, kPlayersPerThread)));
        }
    }

    const SystemClock clock;
    const auto waitFor = [&](const std::atomic<int>& count, double seconds) {
        const double giveUpAt = clock.Seconds() + seconds;
        while (count > 0 && clock.Seconds() < giveUpAt) std::this_thread::sleep_for(10ms);
    };
    waitFor(plan.unreadyPlayers, kLongestSetUpSeconds);
    log::Info("Searching over {} s", options.searchSeconds);
    plan.searchFrom = clock.Seconds() + 1;
    waitFor(plan.unsettledPlayers, options.searchSeconds + kLongestSearchSeconds);
    plan.isOver = true;

    // For each room, the humans that each of its players saw at the start, and the servers that they were told of.
    struct Seen {
        std::vector<int> humans;
        std::set<size_t> servers;
    };
    int errors = 0;
    std::map<std::string, Seen> rooms;
    for (auto& thread : threads) {
        const SearchFigures figures = thread.get();
        errors += figures.errors;
        for (const SearchingPlayer::Start& start : figures.starts) {
            rooms[start.room].humans.push_back(start.humans);
            rooms[start.room].servers.insert(figures.server);
        }
    }
    // A room whose players saw different counts, or not as many players as they saw, split its match.
    int humans = 0;
    int split = 0;
    int mixed = 0;
    for (const auto& [room, seen] : rooms) {
        const auto players = std::ssize(seen.humans);
        humans += static_cast<int>(players);
        if (std::ranges::count(seen.humans, players) != players) ++split;
        if (seen.servers.size() > 1) ++mixed;
    }
    const auto matches = std::ssize(rooms);
    fmt::print(R"({{"players":{},"errors":{},"matches":{},"humans_per_match":{:.2f},"split_matches":{},)"
               R"("mixed_matches":{}}})"
               "\n",
               options.searchingPlayers, errors, matches, matches > 0 ? double(humans) / double(matches) : 0.0, split,
               mixed);
    return errors == 0 && split == 0 ? 0 : 1;
}

}  // namespace
}  // namespace korvalen::load

int main(int argc, char** argv) try {
    korvalen::load::Options options;
    CLI::App app("Plays synthetic 3v3 matches against Korvalen servers on this machine.");
    app.add_option("--server", options.servers, "HOST:PORT, on loopback; once for each server, which share the matches")
        ->required();
    app.add_option("--fingerprint", options.fingerprints, "as each server prints it, in the same order")->required();
    app.add_option("--matches", options.matches, "played at the same time")->check(CLI::Range(1, 2000));
    app.add_option("--seconds", options.seconds, "measured once all are playing")->check(CLI::Range(0.5, 300.0));
    app.add_option("--logins-per-second", options.loginsPerSecond, "made meanwhile")->check(CLI::Range(0, 1000));
    app.add_flag("--start-at-first", options.startAtFirst,
                 "Every match starts at the first server, and goes on to the next when that is full");
    app.add_option("--search", options.searchingPlayers,
                   "Instead of matches, this many players look for 3v3 quick matches, told of each server in turn")
        ->check(CLI::Range(1, 12000));
    app.add_option("--search-seconds", options.searchSeconds, "over which the searches begin")
        ->check(CLI::Range(0.0, 300.0));
    CLI11_PARSE(app, argc, argv);
    if (options.searchingPlayers > 0) return korvalen::load::RunSearch(options);
    return korvalen::load::Run(options);
} catch (const std::exception& error) {
    korvalen::log::Error("{}", error.what());
    return 2;
}
