/*
 * Parses the command line, runs the game until it ends, and turns an exception into one line on
 * stderr and exit code 1.
 */
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/game_program.h"
#include "base/clock.h"

int main(int argc, char** argv) try {
    korvalen::GameOptions options;
    CLI::App commandLine("Korvalen: car football.", "korvalen");
    AddGameOptions(commandLine, options);
    // On --help or a bad option this macro returns from main itself.
    CLI11_PARSE(commandLine, argc, argv);

    const korvalen::SystemClock clock;
    korvalen::GameProgram(options, clock).GetApplication().Run();
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "korvalen: {}\n", error.what());
    return 1;
}
