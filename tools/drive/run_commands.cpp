/*
 * Steers the run itself rather than what is on screen: time, chance, drawing, the window, adverts
 * and the ways to end the game. A handler reads its arguments in the order typed, changes the
 * driver or the application, and answers with empty text, save for the statistics and the random
 * run, which give JSON. Several also run one frame, so that the game meets the change before the
 * next command.
 */
#include <limits>

#include <fmt/core.h>

#include "drive/command.h"
#include "drive/hand.h"
#include "drive/monkey.h"
#include "engine/scene/routine_runner.h"
#include "engine/tween/tweens.h"
#include "services/ads/ads_manager.h"

namespace korvalen::drive {
namespace {

std::string Sleep(Driver& driver, Arguments& arguments) {
    const double end = driver.clock.Seconds() + arguments.Number();
    // The limit is infinite, so that the end read off the game's clock decides, and not a timeout.
    driver.RunUntil([&] { return driver.clock.Seconds() >= end; }, std::numeric_limits<double>::infinity());
    return {};
}

std::string Speed(Driver& driver, Arguments& arguments) {
    // The lower bound is above zero, since a clock at a standstill would never bring a sleep to
    // its end.
    driver.clock.SetSpeed(arguments.NumberWithin(0.05, 100));
    return {};
}

std::string AdvanceCalendar(Driver& driver, Arguments& arguments) {
    driver.clock.AdvanceCalendar(arguments.Number());
    driver.RunFrame();
    return {};
}

std::string Seed(Driver& driver, Arguments& arguments) {
    // A double holds every whole number up to 1e15 exactly, so such a seed arrives as typed; a
    // fraction is cut off, and 7.9 seeds like 7.
    driver.application.GetScene().GetRandom().Reseed(static_cast<uint64_t>(arguments.NumberWithin(0, 1e15)));
    return {};
}

std::string Draw(Driver& driver, Arguments& arguments) {
    driver.isDrawing = arguments.Word() != "off";
    return {};
}

std::string Resize(Driver& driver, Arguments& arguments) {
    const auto side = [&] { return static_cast<int>(arguments.NumberWithin(240, 8192)); };
    // A list in braces is evaluated from left to right, so the width is read before the height.
    driver.application.GetWindow().Resize({side(), side()});
    driver.RunFrame();
    return {};
}

template <bool kIsMinimised>
std::string Minimise(Driver& driver, Arguments&) {
    hand::SetMinimised(kIsMinimised);
    driver.RunFrame();
    return {};
}

// The menus offer a video only by chance.
std::string Advert(Driver& driver, Arguments& arguments) {
    const std::string kind = arguments.Word();
    AdsManager& ads = *AdsManager::Instance();
    if (kind == "interstitial") {
        ads.ShowInterstitial();
    } else if (kind == "banner") {
        ads.ShowBanner();
    } else {
        ads.ShowRewarded(kind);
    }
    driver.RunFrame();
    return {};
}

std::string Statistics(Driver& driver, Arguments&) {
    const FrameStatistics statistics = driver.TakeStatistics();
    Scene& scene = driver.application.GetScene();
    // Doubled braces come out as single ones. The counts are of this moment, while the frame times
    // cover a period.
    return fmt::format(
        R"({{"frames":{},"fps":{:.1f},"p99_frame_ms":{:.2f},"update_ms":{:.3f},"objects":{},"tweens":{},"routines":{}}})",
        statistics.frames, statistics.framesPerSecond, statistics.p99FrameMilliseconds,
        statistics.meanUpdateMilliseconds, scene.CountObjects(), scene.GetTweens().Count(), scene.Routines().Count());
}

// Where a kill is the worst: the profile has spent a chest, credited a gem pack or settled a match, and the journal has
// yet to hear.
std::string DieOnceOwed(Driver& driver, Arguments&) {
    // Only arms the kill and runs no frame, so this command still gives its answer.
    driver.diesOnceGrantOwed = true;
    return {};
}

std::string Quit(Driver& driver, Arguments&) {
    driver.application.GetScene().Services().Get<MainLoop>().Quit();
    return {};
}

// The monkey sends resize, pause and resume as text and drops the answers, so a name changed here
// must change there too.
constexpr Command kCommands[] = {
    {"sleep", "SECONDS of the game's clock", Sleep},
    {"speed", "FACTOR: how fast the game's clock runs", Speed},
    {"advance-calendar", "SECONDS: puts the date and time of day forward", AdvanceCalendar},
    {"seed", "NUMBER: starts chance anew", Seed},
    {"draw", "on|off: whether frames between shots are drawn", Draw},
    {"resize", "WIDTH HEIGHT", Resize},
    {"pause", "minimises the window", Minimise<true>},
    {"resume", "", Minimise<false>},
    {"advert", "interstitial|banner|coin|gem: asks for one as the game would", Advert},
    {"monkey", "SECONDS [SEED]: taps, drags, resizes and pauses at random, and fails on a screen without a way out",
     RandomRun},
    {"stats", "frame times since the last stats, and what the scene holds", Statistics},
    {"die-once-owed", "kills the game once the profile owes a grant that the journal has not yet taken", DieOnceOwed},
    {"quit", "", Quit},
};

}  // namespace

std::span<const Command> RunCommands() {
    return kCommands;
}

}  // namespace korvalen::drive
