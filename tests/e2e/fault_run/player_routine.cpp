/*
 * Plays one player's part by sending text commands to a running game. Run alternates between
 * ReturnHome, which brings the game to the home panel from whatever state it is in, and Act, which
 * draws one thing to do from there. An action that meets something unexpected is given up by a
 * std::runtime_error, and Recover decides whether the game must be started again. That decision
 * travels in _needsRestart, which ReturnHome takes up before its next step. Actions therefore need
 * not clean up the screen after themselves.
 */
#include "e2e/fault_run/player_routine.h"

#include <algorithm>

#include <fmt/core.h>

namespace korvalen {
namespace {

// The time for the whole way home, restarts included. It is checked between steps, so a step under
// way may run past it.
constexpr double kHomeSeconds = 150;
constexpr double kMatchSeconds = 150;
constexpr double kReportSeconds = 30;
constexpr double kToastSeconds = 10;
// Compared with the whole reply in Recover, so it must match the driver's wording exactly; any
// other error counts as a game that still answers.
constexpr char kDied[] = "error the game has died or hangs";

// What can stand between a player and the home panel, taken in this order; the dialog asks whether to rejoin a match.
// Any other button that closes something comes after these.
const std::vector<std::string> kWaysOut{"closeChestOpenningButton",
                                        "_okButton",
                                        "testStoreCancel_Button",
                                        "storeInfoClose_Button",
                                        "chestInfoClose_Button",
                                        "exit_Button",
                                        "_optionAButton",
                                        "_optionBButton",
                                        "home_Button"};

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::count(names, name) > 0;
}

}  // namespace

// The flag makes the first ReturnHome launch the game, even if the end has already passed. The end
// is checked between actions, so one begun just before it is still played out.
void PlayerRoutine::Run(const Clock& clock, double end) {
    _needsRestart = true;
    while (clock.Seconds() < end) {
        if (!ReturnHome()) {
            // Starting afresh is what a player would do.
            _needsRestart = true;
            continue;
        }
        try {
            Act();
        } catch (const std::runtime_error& error) {
            Recover(error.what());
        }
    }
    // A second try from a fresh start. The failed first try stays among the failures even if this
    // one succeeds.
    if (!ReturnHome()) {
        _needsRestart = true;
        ReturnHome();
    }
}

void PlayerRoutine::Act() {
    // One draw is measured against rising bounds, so a share is the distance to the bound before:
    // 50% matches, 10% coins, 10% gems, 12% chests, 8% upgrades and 10% won chests. A draw of 0.75
    // passes 0.7 and buys a chest. A new action needs the later bounds moved.
    const double pick = std::uniform_real_distribution<double>(0, 1)(_random);
    if (pick < 0.5) {
        _say("plays a match");
        PlayMatch();
    } else if (pick < 0.6) {
        _say("buys coins");
        BuyCoins();
    } else if (pick < 0.7) {
        _say("buys gems");
        BuyGems();
    } else if (pick < 0.82) {
        _say("buys a chest");
        BuyChest();
    } else if (pick < 0.9) {
        _say("upgrades a car");
        UpgradeCar();
    } else {
        _say("opens a chest");
        OpenWonChest();
    }
}

void PlayerRoutine::PlayMatch() {
    if (Chance(0.4)) {
        Tap("gameModes_Button");
        Tap(fmt::format("mode{}_Button", Chance(0.5) ? 1 : 2));
    }
    Tap("play_Button");
    // A match can also end in a message or a question. Waiting for those buttons too saves sitting
    // out the full time.
    const std::string end = AwaitAny({"exit_Button", "_okButton", "_optionAButton"}, kMatchSeconds);
    if (end.empty()) throw std::runtime_error("the match did not end; the screen says " + Game().Do("texts"));
    // Such a match is not counted, and its dialog is left on screen for StepHome to answer.
    if (end != "exit_Button") return;
    ++_tally.matches;
    Tap("exit_Button");
}

void PlayerRoutine::BuyCoins() {
    Tap("coinPlus_Button");
    Tap("convertButton_coins_small");
    Tap("purchaseButton");
    // The refusal is awaited as well, so that too few gems end the wait at once; it is not counted
    // as a purchase.
    if (AwaitText({"Purchase completed", "Not Enough Gem"}, kToastSeconds) == "Purchase completed") ++_tally.purchases;
}

void PlayerRoutine::BuyGems() {
    Tap("gemPlus_Button");
    Tap("buyButton_gem_80");
    // One purchase in five is called off at the store's own prompt, and leaves before anything is
    // counted.
    if (Chance(0.2)) return Tap("testStoreCancel_Button");
    Tap("testStoreBuy_Button");
    if (AwaitText({"Purchase completed"}, kToastSeconds) == "Purchase completed") ++_tally.purchases;
}

// With too few gems, a toast says so and the chest stays in the store.
void PlayerRoutine::BuyChest() {
    Tap("store_Button");

    // The store's list stays where it was scrolled to, and the chests are at its top.
    if (!Contains(Widgets(), "convertButton_offer?silver_chest")) {
        // Drags the list down by one press, moves from 0.3 to 0.9 and a release. The list is not
        // looked at again; the tap that follows fails if the chest is still out of reach.
        Game().Do("press 0.5 0.3");
        for (const char* place : {"0.5 0.5", "0.5 0.7", "0.5 0.9"}) Game().Do(fmt::format("move {}", place));
        Game().Do("release");
    }
    Tap("convertButton_offer?silver_chest");
    Tap("purchaseButton");
    // Try gives the error back as text where Do would throw, because a missing chest is an
    // ordinary outcome here and no interruption.
    if (Game().Try("wait tapTapInfo 3") != "ok") return;
    ++_tally.purchases;
    TapThroughChest();
}

void PlayerRoutine::OpenWonChest() {
    // Kept in a variable because the iterator found below points into it.
    const std::vector<std::string> widgets = Widgets();
    const auto card =
        std::ranges::find_if(widgets, [](const std::string& name) { return name.starts_with("chestCard_"); });
    if (card == widgets.end()) return;
    Tap(*card);
    const std::string choice = AwaitAny({"openButton", "startUnlockingButton"}, 5);
    if (choice.empty()) return;
    Tap(Chance(0.7) ? "openButton" : choice);
    if (Game().Try("wait tapTapInfo 3") == "ok") TapThroughChest();
}

// Only a car with cards enough offers an upgrade; with too few coins, the store opens at its coins instead.
void PlayerRoutine::UpgradeCar() {
    Tap("garage_Button");
    std::vector<std::string> cars = Widgets();
    // Keeps names such as "car_12" and drops "car_12_Button", where something other than digits
    // follows the prefix.
    std::erase_if(cars, [](const std::string& name) {
        return !name.starts_with("car_") ||
               !std::ranges::all_of(name.substr(4), [](char digit) { return digit >= '0' && digit <= '9'; });
    });
    // Must come before the draw: with no cars, size() - 1 would wrap round to a huge index.
    if (cars.empty()) return;
    Tap(cars[std::uniform_int_distribution<size_t>(0, cars.size() - 1)(_random)]);
    if (Game().Try("wait upgradeButton 2") != "ok") return;
    Tap("upgradeButton");
    // Success is read from what does not happen: if the store's coin offer stays away for a
    // second, the upgrade counts as paid.
    if (Game().Try("wait convertButton_coins_small 1") != "ok") ++_tally.upgrades;
}

void PlayerRoutine::TapThroughChest() {
    // The bound keeps a chest that does not finish from holding the player forever. Running out of
    // taps returns without counting the chest.
    for (int taps = 0; taps < 500; ++taps) {
        if (Contains(Widgets(), "closeChestOpenningButton")) {
            Tap("closeChestOpenningButton");
            ++_tally.chests;
            return;
        }
        Game().Do("press 0.1 0.5");
        Game().Do("release");
    }
}

void PlayerRoutine::Tap(const std::string& name, double seconds) {
    Game().Do(fmt::format("tap {} {}", name, seconds));
}

// The order of the names decides when several are on screen. The pause is a command to the game,
// so a game that dies ends the wait by an exception and not by the time limit. The list must not
// be empty, since the report names its first entry.
std::string PlayerRoutine::AwaitAny(const std::vector<std::string>& names, double seconds) {
    const SystemClock clock;
    const double start = clock.Seconds();
    for (double reported = start; clock.Seconds() < start + seconds; Game().Do("sleep 0.25")) {
        const std::vector<std::string> widgets = Widgets();
        for (const std::string& name : names) {
            if (Contains(widgets, name)) return name;
        }
        if (clock.Seconds() > reported + kReportSeconds) {
            reported = clock.Seconds();
            _say("still waits for " + names.front() + "; the screen says " + Game().Do("texts"));
        }
    }
    return {};
}

// Gives back the part and not the whole text, so callers can compare it with what they asked for.
// A text needs only to contain the part.
std::string PlayerRoutine::AwaitText(const std::vector<std::string>& parts, double seconds) {
    const SystemClock clock;
    for (const double end = clock.Seconds() + seconds; clock.Seconds() < end; Game().Do("sleep 0.25")) {
        for (const std::string& text : Game().Texts()) {
            for (const std::string& part : parts) {
                if (text.find(part) != std::string::npos) return part;
            }
        }
    }
    return {};
}

bool PlayerRoutine::ReturnHome() {
    const SystemClock clock;
    const double start = clock.Seconds();
    for (double reported = start; clock.Seconds() < start + kHomeSeconds;) {
        if (clock.Seconds() > reported + kReportSeconds) {
            reported = clock.Seconds();
            // Try, because this stands outside the try block and the game may be dead.
            _say("is still on the way home; the screen says " + Game().Try("texts"));
        }
        try {
            // The flag is cleared before the start, so if the start fails, Recover judges afresh
            // whether another is needed.
            if (std::exchange(_needsRestart, false)) Restart();
            if (StepHome()) return true;
        } catch (const std::runtime_error& error) {
            Recover(error.what());
        }
    }
    Fail("the game could not be brought back to the home panel; the screen says " + Game().Try("texts"));
    return false;
}

// Takes one step at most and returns true only when the play button is seen. The screen is read
// anew on the next call, as a tap may have opened something else.
bool PlayerRoutine::StepHome() {
    const std::vector<std::string> widgets = Widgets();
    if (Contains(widgets, "play_Button")) return true;
    // Searches in the order of kWaysOut and not in that of the screen, which is what gives the
    // list its priority.
    const auto way = std::ranges::find_if(kWaysOut, [&](const std::string& name) { return Contains(widgets, name); });
    const auto closer =
        std::ranges::find_if(widgets, [](const std::string& name) { return name.find("Close") != std::string::npos; });
    if (way != kWaysOut.end() && (*way == "_optionAButton" || *way == "_optionBButton")) {
        // A dialog: whether to rejoin a match, which is up to the player, or to search again, which is not.
        const bool rejoins = Contains(Game().Texts(), "Do you want to reconnect to the running match?") && Chance(0.7);
        Tap(rejoins ? "_optionAButton" : "_optionBButton", 1);
    } else if (way != kWaysOut.end()) {
        Tap(*way, 1);
    } else if (closer != widgets.end()) {
        Tap(*closer, 1);
    } else if (Shows("tapTapInfo")) {
        Game().Do("press 0.1 0.5");
        Game().Do("release");
    } else {
        // A match is running, or the game is still loading.
        Game().Do("sleep 0.25");
    }
    return false;
}

// Only the thread that plays replaces the game, so a kill shows as a failed command; a game that died otherwise is a
// fault of its own.
void PlayerRoutine::Recover(std::string_view why) {
    ++_tally.interruptions;
    _say(fmt::format("is interrupted: {:.300}", why));
    // Asked before the mark is read. In the other order, a kill falling between the two would look
    // like a death without a kill.
    const bool isDead = Game().Try("sleep 0") == kDied;
    const std::scoped_lock lock(_player.mutex);
    // Taking the mark back makes one kill cause one restart. If the game was neither killed nor
    // dead, it is kept and simply led home.
    if (std::exchange(_player.wasKilled, false)) {
        _needsRestart = true;
    } else if (isDead) {
        Fail("the game died or hung without being killed");
        _needsRestart = true;
    }
}

void PlayerRoutine::Restart() {
    ++_tally.restarts;
    _say("starts the game");
    // Game() looks up the player's game on each call, so the commands below already go to the new
    // one.
    _world.Launch(_player);
    Game().Do("speed 4");
    Game().Do("wait-gone loader_Canvas 120");
    Game().Do("speed 1");
}

void PlayerRoutine::Fail(const std::string& what) {
    _say(what);
    _failures.push_back(what);
}

}  // namespace korvalen
