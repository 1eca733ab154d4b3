/*
 * Plays a run of matches from the command line, one seed after another, and prints a JSON line for
 * each. The options fill a plan, PlayMatches builds and plays each match from it, and the exit
 * code is 0 only if all of them finished without a desync.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "base/asset_store.h"
#include "base/files.h"
#include "base/log.h"
#include "match/match.h"
#include "match/trace.h"

namespace korvalen::match {
namespace {

struct Options {
    MatchPlan plan;
    int matches = 1;
    std::optional<double> latencyMs;
    std::optional<double> jitterMs;
    std::optional<double> loss;
    std::vector<std::string> overlays;
    std::string tracePath;

    // Giving any of the three options is what counts, not its value: a latency of 0 alone still
    // makes one device for each seat. Omitted ones are 0, and 80 ms becomes 0.08 s.
    std::optional<lockstep::LinkConditions> Network() const {
        if (!latencyMs && !jitterMs && !loss) return std::nullopt;
        return lockstep::LinkConditions{latencyMs.value_or(0) / 1000, jitterMs.value_or(0) / 1000, loss.value_or(0)};
    }
};

void DescribeOptions(CLI::App& app, Options& options) {
    app.add_option("--team-size", options.plan.teamSize, "Players in each team")->check(CLI::Range(1, 3));
    // The bounds leave room for the seed to be raised once per match: 1,000,000,000 plus at most
    // 1,000,000 still fits in 32 bits.
    app.add_option("--seed", options.plan.seed, "The first match's seed")
        ->check(CLI::Range(-1'000'000'000, 1'000'000'000));
    app.add_option("--matches", options.matches, "How many to play, each with the next seed")
        ->check(CLI::Range(1, 1'000'000));
    // Names are not checked here. An unknown bot makes MakeConfig throw, which main reports.
    app.add_option("--teams", options.plan.teams, "Who plays each team: a bot's GUID, 'idle' or 'scripted'");
    app.add_option("--latency-ms", options.latencyMs, "One-way delay. With any network option each seat is a peer")
        ->check(CLI::Range(0.0, 2000.0));
    app.add_option("--jitter-ms", options.jitterMs, "How far the delay varies either way")
        ->check(CLI::Range(0.0, 2000.0));
    app.add_option("--loss", options.loss, "The fraction of packets that are lost")->check(CLI::Range(0.0, 0.9));
    app.add_option("--overlay", options.overlays, "A folder to lay over the assets")->check(CLI::ExistingDirectory);
    app.add_option("--trace", options.tracePath, "A CSV file for every body's position at every tick");
}

void PrintResult(int32_t seed, const Match& match) {
    const MatchResult& result = match.Result();
    const Match::Traffic traffic = match.PeakTraffic();
    // Doubled braces print as single ones. The checksum is a string of hexadecimal digits, since
    // many JSON readers hold numbers as doubles, which are exact only up to 2^53.
    fmt::print(
        R"({{"seed":{},"ticks":{},"goals":[{},{}],"own_goals":{},"escapes":{},"longest_stall_s":{:.2f},)"
        R"("checksum":"{:016x}","desyncs":{},"max_rollback":{},"finished":{},"down_bytes_s":{},"up_bytes_s":{}}})"
        "\n",
        seed, result.ticks, result.goals[0], result.goals[1], result.ownGoals, result.escapes,
        static_cast<double>(result.longestStallTicks) / lockstep::kTickRate, result.checksum, match.Desyncs(),
        match.MaxRollback(), result.isFinished, traffic.downBytesPerSecond, traffic.upBytesPerSecond);
    // Each line gets out as soon as its match ends, even into a pipe, where output is usually
    // buffered in blocks.
    std::fflush(stdout);
}

// Returns whether every match ended, and alike on all its devices.
bool PlayMatches(const Options& options) {
    AssetStore store = AssetStore::Shipped();
    // Overlays must be in place before the maker is constructed, because its constructor loads the
    // assets.
    for (const std::string& overlay : options.overlays) store.AddOverlay(overlay);
    const MatchMaker maker(store);

    MatchPlan plan = options.plan;
    // Over a network, scripted players replace the default configuration's bots when no teams were
    // named.
    if (options.Network() && plan.teams[0].empty()) plan.teams = {kScripted, kScripted};

    Trace trace;
    const Lifetime tracing;
    bool isSound = true;
    for (int played = 0; played < options.matches; ++played, ++plan.seed) {
        Match match(maker, plan, options.Network());
        if (!options.tracePath.empty()) {
            // Subscribed before Play, so that no verified frame is missed. Only the first device
            // is traced, and the handler borrows a trace that outlives the match.
            match.Devices().front().Runner().FrameVerified.Subscribe(
                tracing, [&](const sim::Frame& frame) { trace.Add(frame); });
        }
        match.Play();
        PrintResult(plan.seed, match);
        // A match stopped by the referee's tick limit is not finished and so spoils the result,
        // but the remaining matches are still played.
        isSound = isSound && match.Result().isFinished && match.Desyncs() == 0;
    }
    // One file holds all the matches and is written after the last, so a run that ends in an
    // exception writes none.
    if (!options.tracePath.empty()) WriteFileAtomically(options.tracePath, trace.Text());
    return isSound;
}

}  // namespace
}  // namespace korvalen::match

int main(int argc, char** argv) try {
    korvalen::match::Options options;
    CLI::App app("Plays matches without a window and prints a line of JSON for each.");
    korvalen::match::DescribeOptions(app, options);
    // Returns from main by itself on a bad option or a request for help, so the handler below sees
    // only later exceptions.
    CLI11_PARSE(app, argc, argv);

    korvalen::log::SetLevel(korvalen::log::Level::Warning);
    return korvalen::match::PlayMatches(options) ? 0 : 1;
} catch (const std::exception& error) {
    korvalen::log::Error("{}", error.what());
    return 1;
}
