#pragma once

#include <span>
#include <string>
#include <string_view>

#include "drive/driver.h"

namespace korvalen::drive {

// What follows a command's name on its line. Asking for what is not there throws a Refusal.
class Arguments {
public:
    explicit Arguments(std::string_view text) : _text(text) {}

    std::string Word();
    double Number();
    double NumberWithin(double min, double max);
    double NumberOr(double fallback) { return _text.empty() ? fallback : Number(); }

    // The rest of the line, or what stands between the double quotes with which it begins.
    std::string Text();

    // The same, where a number at the end is a time limit unless the text is quoted or is nothing else.
    std::string TextBeforeNumber();

private:
    std::string Take(size_t length);

    std::string_view _text;
};

struct Command {
    std::string_view name;
    std::string_view usage;

    // Returns the JSON of its answer, or nothing.
    std::string (*run)(Driver& driver, Arguments& arguments);
};

// Reading and operating the screen.
std::span<const Command> ScreenCommands();

// Looking into the main menu.
std::span<const Command> MenuCommands();

// Starting a match and looking into it.
std::span<const Command> MatchCommands();

// Looking into an arcade match.
std::span<const Command> ArcadeCommands();

// Following a whole match through the camera.
std::span<const Command> TraceCommands();

// The clock, the window and the process.
std::span<const Command> RunCommands();

// The second back end's client, where it is switched on.
std::span<const Command> SecondBackendCommands();

// Carries out one line and gives the answer: "ok", "ok JSON" or "error WHY".
std::string Execute(Driver& driver, std::string_view line);

// A line for each command.
std::string DescribeCommands();

}  // namespace korvalen::drive
