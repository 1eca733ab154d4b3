#include <algorithm>
#include <future>
#include <thread>

#include <CLI/CLI.hpp>

#include "base/clock.h"
#include "base/log.h"
#include "load/load_plan.h"
#include "load/loopback_server.h"
#include "load/synthetic_player.h"
#include "protocol/transport/socket_allowance.h"

// Plays synthetic clients over the real protocol against a server on this machine, and prints one line of figures.
// A tick's lateness is taken as it arrives, so it includes this program's own delays: measure on a quiet machine.
namespace korvalen::load {
namespace {

using namespace std::chrono_literals;

constexpr int kMatchesPerThread = 35;
constexpr double kLongestSetUpSeconds = 300;

struct Options {
    std::vector<std::string> servers;
    std::vector<std::string> fingerprints;
    int matches = 1;
    double seconds = 10;
    int loginsPerSecond = 0;
    bool startAtFirst = false;
};

// Returns how long the measurement really lasted.
double Conduct(LoadPlan& plan, double seconds) {
    const SystemClock clock;
    const double giveUpAt = clock.Seconds() + kLongestSetUpSeconds;
    while (plan.unsettledPlayers > 0 && clock.Seconds() < giveUpAt) std::this_thread::sleep_for(10ms);

    log::Info("Measuring for {} s", seconds);
    const double start = clock.Seconds();
    plan.phase = LoadPlan::Phase::Measuring;
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    plan.phase = LoadPlan::Phase::Over;
    return clock.Seconds() - start;
}

LoadFigures Sum(std::vector<std::future<LoadFigures>>& threads) {
    LoadFigures sum;
    for (auto& thread : threads) {
        const LoadFigures figures = thread.get();
        sum.errors += figures.errors;
        sum.logins += figures.logins;
        sum.serversLeft += figures.serversLeft;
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

int Run(const Options& options) {
    const int clients = options.matches * kPlayersPerMatch;
    if (options.servers.size() != options.fingerprints.size()) {
        throw std::runtime_error("Give one --fingerprint for each --server, in the same order");
    }
    LoadPlan plan{.unsettledPlayers = clients};
    for (size_t index = 0; index < options.servers.size(); ++index) {
        // Throws for a malformed fingerprint here, where it can be reported, rather than on every thread.
        protocol::TlsContext::TrustingFingerprint(options.fingerprints[index]);
        plan.servers.push_back({ParseLoopback(options.servers[index]), options.fingerprints[index]});
    }
    protocol::AllowManySockets();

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
    threads.push_back(std::async(std::launch::async, LogInSteadily, std::cref(plan), options.loginsPerSecond));

    const double seconds = Conduct(plan, options.seconds);
    LoadFigures sum = Sum(threads);
    fmt::print(R"({{"clients":{},"errors":{},"p99_tick_late_ms":{:.1f},"down_bytes_per_client_s":{:.0f},)"
               R"("up_bytes_per_client_s":{:.0f},"p50_tick_late_ms":{:.1f},"logins_per_s":{:.1f},)"
               R"("servers_left":{}}})"
               "\n",
               clients, sum.errors, Percentile(sum.tickLatenessMs, 99), sum.bytesDown / clients / seconds,
               sum.bytesUp / clients / seconds, Percentile(sum.tickLatenessMs, 50), sum.logins / seconds,
               sum.serversLeft);
    return sum.errors == 0 ? 0 : 1;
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
    CLI11_PARSE(app, argc, argv);
    return korvalen::load::Run(options);
} catch (const std::exception& error) {
    korvalen::log::Error("{}", error.what());
    return 2;
}
