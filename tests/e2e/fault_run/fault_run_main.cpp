// fault-run: the whole game under seeded faults, settled against the server. Exits with 1 when it finds a fault.

#include <cstdio>
#include <random>

#include <CLI/CLI.hpp>

#include "e2e/fault_run/fault_run.h"

// Draws a seed from the system's random source unless --seed gives one, runs the faults and prints
// each problem on a line of its own. The exit code is 0 only when RunFaults returned no problems;
// an exception also ends in 1, with its message on standard error.
int main(int argc, char** argv) {
    korvalen::FaultRunOptions options;
    options.seed = std::random_device()();
    CLI::App program(
        "Plays the whole game while killing games and servers and cutting links, then checks every "
        "player's totals and every match.",
        "fault-run");
    program.add_option("--seed", options.seed, "Repeats a run")->capture_default_str();
    program.add_option("--seconds", options.seconds, "How long to play under faults")
        ->check(CLI::Range(30.0, 3600.0))
        ->capture_default_str();
    program.add_option("--players", options.players, "How many games play")
        ->check(CLI::Range(2, 6))
        ->capture_default_str();
    // On a bad option or --help the macro returns from main here, so no world is started.
    CLI11_PARSE(program, argc, argv);

    std::printf("fault run with seed %llu; repeat it with --seed %llu\n", static_cast<unsigned long long>(options.seed),
                static_cast<unsigned long long>(options.seed));
    // Output to a pipe or a file is buffered, so without this the seed could be lost if the
    // process died midway.
    std::fflush(stdout);
    try {
        const std::vector<std::string> problems = korvalen::RunFaults(options);
        for (const std::string& problem : problems) std::printf("FAULT %s\n", problem.c_str());
        std::printf("fault run with seed %llu: %s\n", static_cast<unsigned long long>(options.seed),
                    problems.empty() ? "nothing wrong" : "faults found");
        return problems.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "fault-run: %s\n", error.what());
        return 1;
    }
}
