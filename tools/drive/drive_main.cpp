// korvalen-drive: the whole game, operated by one command a line on standard input.

#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <unistd.h>

#include "app/game_program.h"
#include "base/line_reader.h"
#include "drive/command.h"
#include "drive/ledger.h"
#include "profile/data/data_manager.h"

namespace korvalen::drive {
namespace {

// The game keeps running between commands, as it would while a player thinks, unless its clock is stepped.
void Obey(Driver& driver) {
    LineReader input(STDIN_FILENO);
    // One frame runs before any command is looked at, even when the clock is stepped.
    driver.RunFrame();
    while (!driver.HasQuit() && !input.HasEnded()) {
        if (const std::optional<std::string> line = input.Next(driver.clock.IsStepped() ? 1 : 0)) {
            fmt::print("{}\n", Execute(driver, *line));
            // Standard output is buffered in full when it is a pipe, so without the flush a
            // program that waits for the answer before sending its next line would wait for ever.
            std::fflush(stdout);
        } else if (!driver.clock.IsStepped()) {
            // With a stepped clock this is skipped and later frames come only from commands, so
            // the outcome does not hang on how quickly the lines arrive.
            driver.RunFrame();
        }
    }
}

int Run(int argc, char** argv) {
    GameOptions options;
    bool showsWindow = false;
    bool skipsDrawing = false;
    bool isStepped = false;
    double speed = 1;
    double calendarOffset = 0;
    Path ledgerFile;
    CLI::App commandLine("Plays Korvalen by commands. Each gets one line: ok [JSON], or error WHY.", "korvalen-drive");
    AddGameOptions(commandLine, options);
    commandLine.add_flag("--window", showsWindow, "Show the window, which needs a display");
    commandLine.add_flag("--no-draw", skipsDrawing, "Draw only for shots");
    commandLine.add_option("--overlay", options.assetOverlays, "Lay a folder over the assets")->type_name("DIR");
    commandLine.add_option("--seed", options.seed, "Make chance repeatable");
    commandLine.add_option("--speed", speed, "How fast the game's clock runs")->check(CLI::Range(0.05, 100.0));
    commandLine.add_flag("--stepped", isStepped,
                         "Move the clock one frame at a time, only during commands and without waiting");
    commandLine.add_option("--calendar-offset", calendarOffset, "Start so many seconds in the future");
    commandLine
        .add_option("--ledger", ledgerFile, "Append each change to the player's totals, and each desync, to FILE")
        ->type_name("FILE");
    commandLine.footer(DescribeCommands());
    // On a bad option or a request for help the macro returns from Run with the exit code, before
    // the ledger or the game has been made.
    CLI11_PARSE(commandLine, argc, argv);
    options.isOffscreen = !showsWindow;

    DrivenClock clock;
    // The speed must be set before stepping starts: stepping is a speed of 0, which a later
    // SetSpeed would undo.
    clock.SetSpeed(speed);
    if (isStepped) clock.StartStepping();
    clock.AdvanceCalendar(calendarOffset);
    // Declared before the game and so destroyed after it, which lets the ledger record changes
    // that the game makes while starting up or shutting down.
    std::optional<Ledger> ledger;
    if (!ledgerFile.empty()) ledger.emplace(ledgerFile);
    GameProgram game(options, clock);
    Driver driver(game.GetApplication(), clock, !skipsDrawing);
    DataManager::ObserveOwedGrants([&](const OwedGrant& grant) {
        // The grant is written before the process is killed. SIGKILL runs no handlers or
        // destructors, so a line not yet written would be lost.
        if (ledger) ledger->Owe(grant);
        if (driver.diesOnceGrantOwed) std::raise(SIGKILL);
    });
    Obey(driver);
    // The observer refers to the ledger and the driver, which are locals here, so it is taken away
    // before they are destroyed.
    DataManager::ObserveOwedGrants({});
    return 0;
}

}  // namespace
}  // namespace korvalen::drive

// Exceptions that Execute does not turn into an answer end the process here, with status 1 and the
// reason on standard error, apart from the answers on standard output.
int main(int argc, char** argv) try { return korvalen::drive::Run(argc, argv); } catch (const std::exception& error) {
    fmt::print(stderr, "korvalen-drive: {}\n", error.what());
    return 1;
}
