/*
 * Drives a game in a child process, with one line written for each command and one line read back.
 * Do builds on Try and turns a refusal into an exception; the taps, waits and entries build on Do.
 */
#include "e2e/driven_game.h"

#include <csignal>

#include <fmt/core.h>

namespace korvalen {
namespace {

std::vector<std::string> WithTestOptions(std::vector<std::string> options, const Path& dataFolder) {
    options.insert(options.end(), {"--no-draw", "--data-dir", dataFolder});
    return options;
}

}  // namespace

DrivenGame::DrivenGame(const Path& dataFolder, std::vector<std::string> options)
    : _process("korvalen-drive", WithTestOptions(std::move(options), dataFolder)) {}

std::string DrivenGame::Try(const std::string& command) {
    _process.WriteLine(command);
    // A command may itself wait for kPatienceSeconds, so the reader waits twice as long and gets
    // the game's own error rather than a timeout.
    return _process.ReadLine(2 * ChildProcess::kPatienceSeconds).value_or("error the game has died or hangs");
}

std::string DrivenGame::Do(const std::string& command) {
    const std::string answer = Try(command);
    if (!answer.starts_with("ok")) throw std::runtime_error(fmt::format("{}: {}", command, answer));
    // "ok" gives an empty string, and "ok [1,2]" gives "[1,2]".
    return answer == "ok" ? "" : answer.substr(answer.find(' ') + 1);
}

void DrivenGame::Await(const std::string& command, const std::string& subject) {
    Do(fmt::format("{} {} {}", command, subject, ChildProcess::kPatienceSeconds));
}

void DrivenGame::Tap(const std::string& name) {
    Do(fmt::format("tap {} {}", name, ChildProcess::kPatienceSeconds));
}

void DrivenGame::TapText(const std::string& text) {
    Do(fmt::format("tap-text {} {}", Quoted(text), ChildProcess::kPatienceSeconds));
}

void DrivenGame::Submit(const std::string& field, const std::string& text) {
    Tap(field);
    // Clears at most 16 characters, so a longer entry would not be wholly replaced.
    for (int letter = 0; letter < 16; ++letter) Do("key Backspace");
    Do("type " + text);
    Do("key Enter");
}

void DrivenGame::Retry(const std::string& command, const std::function<void()>& prepare) {
    // Only a bare "ok" counts as success here. The last attempt, after the loop, goes through Do,
    // so that its failure throws with the game's reason.
    for (int waited = 1; waited < ChildProcess::kPatienceSeconds; ++waited) {
        prepare();
        if (Try(command + " 1") == "ok") return;
    }
    Do(command + " 1");
}

void DrivenGame::Quit() {
    Do("quit");
    if (const int code = _process.WaitForExit()) throw std::runtime_error(fmt::format("the game ended with {}", code));
}

void DrivenGame::Kill() {
    _process.Signal(SIGKILL);
    _process.WaitForExit();
}

}  // namespace korvalen
