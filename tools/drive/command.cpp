/*
 * Turns a line of text into a call of a command, and what comes of it into a one-line answer.
 * Execute wraps the line in an Arguments, takes its first word as the name and hands the same
 * object, now past that word, to the command's function. An Arguments shrinks from the front as it
 * is read, so a command must ask for its values in the order of the line. Refusal and FileError
 * become "error" answers, while other exceptions pass on to the caller.
 */
#include "drive/command.h"

#include <cmath>

#include <fmt/core.h>

#include "base/files.h"
#include "base/number_format.h"

namespace korvalen::drive {
namespace {

std::vector<Command> AllCommands() {
    std::vector<Command> commands;
    for (const std::span<const Command> group : {ScreenCommands(), MenuCommands(), MatchCommands(), ArcadeCommands(),
                                                 TraceCommands(), RunCommands(), SecondBackendCommands()}) {
        commands.insert(commands.end(), group.begin(), group.end());
    }
    return commands;
}

const Command& CommandNamed(const std::string& name) {
    // Built on the first call and never changed afterwards, so the references handed out stay
    // valid. Of two commands with one name, the one in the earlier group of AllCommands wins.
    static const std::vector<Command> commands = AllCommands();
    for (const Command& command : commands) {
        if (command.name == name) return command;
    }
    throw Refusal("there is no command " + name);
}

}  // namespace

std::string Arguments::Take(size_t length) {
    if (_text.empty()) throw Refusal("an argument is missing");
    std::string taken(_text.substr(0, length));
    // The blanks after the taken part go too, so the next reading starts at a character or at the
    // end: from "steer 0.5 0.2", Take(5) returns "steer" and leaves "0.5 0.2". Where no blank
    // follows, Word passes npos, which takes everything.
    _text.remove_prefix(std::min(_text.find_first_not_of(' ', taken.size()), _text.size()));
    return taken;
}

std::string Arguments::Word() {
    return Take(_text.find(' '));
}

double Arguments::Number() {
    const std::string word = Word();
    const std::optional<double> number = ParseNumber<double>(word);
    // NaN has to be stopped here, since it would pass both comparisons in NumberWithin.
    if (!number || !std::isfinite(*number)) throw Refusal(word + " is not a number");
    return *number;
}

double Arguments::NumberWithin(double min, double max) {
    const double number = Number();
    if (number < min || number > max) throw Refusal(fmt::format("{} is not from {} to {}", number, min, max));
    return number;
}

std::string Arguments::Text() {
    const size_t closingQuote = _text.rfind('"');
    if (!_text.starts_with('"') || closingQuote == 0) return Take(_text.size());
    // The last quote of the line closes the text, so quotes inside it are kept. From "Red Team" 5,
    // with the quotes at 0 and 9, ten characters are taken, the eight between the quotes are
    // returned and 5 is left to read.
    return Take(closingQuote + 1).substr(1, closingQuote - 1);
}

std::string Arguments::TextBeforeNumber() {
    const size_t lastBlank = _text.rfind(' ');
    // What counts is whether a number was parsed, not its value, so a final 0 is a number too.
    // "Play now 5" gives "Play now" and leaves the 5, while a lone "5" has no blank before it and
    // is the text itself.
    const bool endsInNumber = lastBlank != std::string_view::npos && ParseNumber<double>(_text.substr(lastBlank + 1));
    return endsInNumber && !_text.starts_with('"') ? Take(lastBlank) : Text();
}

std::string Execute(Driver& driver, std::string_view line) {
    try {
        Arguments arguments(line);
        const Command& command = CommandNamed(arguments.Word());
        const std::string answer = command.run(driver, arguments);
        return answer.empty() ? "ok" : "ok " + answer;
    } catch (const Refusal& refusal) {
        return fmt::format("error {}", refusal.what());
    } catch (const FileError& error) {
        return fmt::format("error {}", error.what());
    }
}

std::string DescribeCommands() {
    std::string text = "Commands, one a line on standard input:\n";
    for (const Command& command : AllCommands()) text += fmt::format("  {:<18}{}\n", command.name, command.usage);
    return text;
}

}  // namespace korvalen::drive
