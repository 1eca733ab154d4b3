/*
 * Plays the part of the player's eyes and hands: it finds things on the screen by name or text,
 * waits for them, and sends touches and keys. A look goes through an inspector made for that look,
 * and a wait runs frames until its condition holds or its seconds are spent. Places pass between
 * commands as fractions of the window from its top left corner, so what one finds another can
 * press. Failed waits and searches end in a Refusal that quotes the visible texts.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "drive/command.h"
#include "drive/hand.h"
#include "engine/ui/inspector.h"

namespace korvalen::drive {
namespace {

// For the wait commands alone; tapping and where default to 0, which takes the target as it is
// first seen.
constexpr double kDefaultWaitSeconds = 30;

ui::Inspector Screen(Driver& driver) {
    return ui::Inspector(driver.application.Ui());
}

// Bytes that are not valid UTF-8 are replaced, where the default handler would throw and hide the
// answer, or the refusal being built.
std::string ToJson(const std::vector<std::string>& texts) {
    return nlohmann::json(texts).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string WhatTheScreenSays(Driver& driver) {
    return "; the screen says " + ToJson(Screen(driver).VisibleTexts());
}

bool ShowsText(Driver& driver, const std::string& part) {
    const auto containsPart = [&](const std::string& text) { return text.find(part) != std::string::npos; };
    return std::ranges::any_of(Screen(driver).VisibleTexts(), containsPart);
}

// The caller must have read its name or text already, as the next argument is taken for the
// seconds. The screen's texts are read only after the wait has failed, so they show its end.
std::string Await(Driver& driver, Arguments& arguments, const std::string& failure,
                  const std::function<bool()>& isMet) {
    if (driver.RunUntil(isMet, arguments.NumberOr(kDefaultWaitSeconds))) return {};
    throw Refusal(failure + WhatTheScreenSays(driver));
}

std::string Wait(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    return Await(driver, arguments, name + " did not appear", [&] { return Screen(driver).IsVisible(name); });
}

std::string WaitGone(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    return Await(driver, arguments, name + " is still there", [&] { return !Screen(driver).IsVisible(name); });
}

std::string WaitText(Driver& driver, Arguments& arguments) {
    // A number at the end counts as the seconds: Level 5 waits 5 seconds for Level, while "Level
    // 5" in quotes is sought whole.
    const std::string part = arguments.TextBeforeNumber();
    return Await(driver, arguments, "\"" + part + "\" did not appear", [&] { return ShowsText(driver, part); });
}

std::string WaitTextGone(Driver& driver, Arguments& arguments) {
    const std::string part = arguments.TextBeforeNumber();
    return Await(driver, arguments, "\"" + part + "\" is still there", [&] { return !ShowsText(driver, part); });
}

// With seconds to spare, waits until the target can be tapped and has stopped sliding into place.
Vec2 PlaceOf(Driver& driver, const std::string& what, double seconds, const std::function<ui::TapTarget()>& find) {
    ui::TapTarget target;
    // Each look stores the new target and gets back the one before. With seconds to spare, two
    // looks in a row must lie less than 1 apart: at 100, 140 and 140.4 along one axis, the first
    // has nothing to compare with, the second has moved 40, and the third settles.
    const auto hasSettled = [&] {
        const std::optional<Vec2> before = std::exchange(target, find()).point;
        return target.point && (seconds <= 0 || (before && glm::distance(*before, *target.point) < 1));
    };
    // The result is not needed: a target still sliding when time runs out is used where it was
    // last seen, and only one without a point is refused.
    driver.RunUntil(hasSettled, seconds);
    if (!target.point) throw Refusal(what + " " + target.problem + WhatTheScreenSays(driver));

    // The interface counts y from the bottom, and touches from the top: on a screen of 1000 by
    // 500, the point 250, 400 becomes 0.25, 0.2.
    const Vec2 fraction = *target.point / driver.application.Ui().ScreenSize();
    return {fraction.x, 1 - fraction.y};
}

Vec2 PlaceOfWidget(Driver& driver, Arguments& arguments) {
    // Read in a statement of its own, since the order in which a call's arguments are evaluated is
    // not fixed, and the name comes before the seconds.
    const std::string name = arguments.Word();
    return PlaceOf(driver, name, arguments.NumberOr(0), [&] { return Screen(driver).FindWidget(name); });
}

Vec2 PlaceOfText(Driver& driver, Arguments& arguments) {
    const std::string text = arguments.Text();
    return PlaceOf(driver, "\"" + text + "\"", arguments.NumberOr(0), [&] { return Screen(driver).FindText(text); });
}

template <Vec2 (*FindPlace)(Driver&, Arguments&)>
std::string Tap(Driver& driver, Arguments& arguments) {
    // Not the finger of press and move, so that a button can be tapped while the stick is held.
    constexpr int kTappingFinger = 1;
    const Vec2 place = FindPlace(driver, arguments);
    hand::Finger(hand::Touch::Down, place, kTappingFinger);
    hand::Finger(hand::Touch::Up, place, kTappingFinger);
    driver.RunFrame();
    return {};
}

std::string Where(Driver& driver, Arguments& arguments) {
    const Vec2 place = PlaceOfWidget(driver, arguments);
    return nlohmann::json{place.x, place.y}.dump();
}

template <hand::Touch kTouch>
std::string MoveFinger(Driver& driver, Arguments& arguments) {
    // A release takes no place, so the finger lifts where the last press or move left it.
    if (kTouch != hand::Touch::Up) driver.fingerPlace = Vec2{arguments.Number(), arguments.Number()};
    hand::Finger(kTouch, driver.fingerPlace);
    driver.RunFrame();
    return {};
}

// The pack lists the states to go through, with a frame after each: key gives true, then false, so
// the game sees the key held for a frame before it is let go.
template <bool... kIsDown>
std::string MoveKey(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Text();
    for (const bool isDown : {kIsDown...}) {
        if (!hand::Key(name, isDown)) throw Refusal("there is no key " + name);
        driver.RunFrame();
    }
    return {};
}

std::string Type(Driver& driver, Arguments& arguments) {
    hand::Type(arguments.Text());
    driver.RunFrame();
    return {};
}

std::string Texts(Driver& driver, Arguments&) {
    return ToJson(Screen(driver).VisibleTexts());
}

std::string Widgets(Driver& driver, Arguments&) {
    return ToJson(Screen(driver).TappableWidgets());
}

std::string Shot(Driver& driver, Arguments& arguments) {
    // Drawn here, because the frames before may have gone undrawn and the window would hold an
    // older picture.
    driver.application.Draw();
    SavePng(driver.application.GetWindow().Screenshot(), arguments.Text());
    return {};
}

constexpr Command kCommands[] = {
    {"wait", "NAME [SECONDS]: until the object is on screen", Wait},
    {"wait-gone", "NAME [SECONDS]", WaitGone},
    {"wait-text", "SUBSTRING [SECONDS]: quote a text that ends in a number", WaitText},
    {"wait-text-gone", "SUBSTRING [SECONDS]", WaitTextGone},
    {"tap", "NAME [SECONDS]: with seconds, waits until it can be tapped", Tap<PlaceOfWidget>},
    {"tap-text", "TEXT, or \"TEXT\" SECONDS", Tap<PlaceOfText>},
    {"where", "NAME [SECONDS]: the place at which it can be tapped", Where},
    {"press", "X Y: from 0 to 1 of the window, from its top left corner", MoveFinger<hand::Touch::Down>},
    {"move", "X Y", MoveFinger<hand::Touch::Move>},
    {"release", "", MoveFinger<hand::Touch::Up>},
    {"type", "TEXT", Type},
    {"key", "KEY", MoveKey<true, false>},
    {"key-down", "KEY", MoveKey<true>},
    {"key-up", "KEY", MoveKey<false>},
    {"texts", "every visible text", Texts},
    {"widgets", "the names of what can be tapped now", Widgets},
    {"shot", "FILE.png", Shot},
};

}  // namespace

std::span<const Command> ScreenCommands() {
    return kCommands;
}

}  // namespace korvalen::drive
