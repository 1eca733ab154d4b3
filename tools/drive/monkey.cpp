#include "drive/monkey.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <span>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "arcade/match/game_manager.h"
#include "client/match/game_context.h"
#include "client/shell/game.h"
#include "drive/trail.h"
#include "engine/math/random.h"
#include "engine/ui/inspector.h"
#include "sim/entities/gameplay.h"
#include "sim/frame/frame.h"

namespace korvalen::drive {
namespace {

// Of the game's clock: so long the same before a way out is sought, and then for the screen to change by itself.
constexpr double kStallSeconds = 30;
constexpr double kPatienceSeconds = 60;
constexpr double kDrawingInterval = 0.5;

// Of real time, for the slowest build on a busy machine.
constexpr double kLongestFrameSeconds = 30;

// What tells one screen from another: what can be tapped, and a match that goes on.
struct Look {
    std::vector<std::string> widgets;
    int64_t progress = -1;  // of a match in play, which moves by itself

    bool IsInPlay() const { return progress >= 0; }
    bool operator==(const Look&) const = default;
};

std::string Listed(const std::vector<std::string>& texts) {
    return nlohmann::json(texts).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

class RandomPlayer {
public:
    RandomPlayer(Driver& driver, uint64_t seed)
        : _driver(driver),
          _seed(seed),
          _random(seed),
          _trail(seed, kLongestFrameSeconds),
          _isArcade(arcade::GameManager::Instance()),
          _wasDrawing(std::exchange(driver.isDrawing, false)) {
        driver.application.GetScene().GetRandom().Reseed(seed);
        driver.application.onFrame.Subscribe(_lifetime, [this] { _trail.Beat(); });
    }
    RandomPlayer(const RandomPlayer&) = delete;
    RandomPlayer& operator=(const RandomPlayer&) = delete;
    ~RandomPlayer() { _driver.isDrawing = _wasDrawing; }

    // Throws a Refusal on a screen without a way out.
    std::string Play(double seconds) try {
        const double end = Now() + seconds;
        Look last = LookAtScreen();
        double sameSince = Now();
        while (!_driver.HasQuit() && Now() < end) {
            Act(last.IsInPlay());
            const Look look = LookAtScreen();
            _screens.insert(look.widgets);
            if (look.IsInPlay() && !last.IsInPlay()) ++_matches;
            if (look != last) {
                last = look;
                sameSince = Now();
                _arrival = _trail.Describe();
            } else if (Now() - sameSince >= kStallSeconds) {
                SeekWayOut(look);
                last = LookAtScreen();
                sameSince = Now();
            }
        }
        return nlohmann::ordered_json{{"seed", _seed},
                                      {"actions", _actions},
                                      {"screens", _screens.size()},
                                      {"matches", _matches},
                                      {"slowest_frame_s", _trail.SlowestFrame()},
                                      {"has_quit", _driver.HasQuit()}}
            .dump();
    } catch (const Refusal&) {
        throw;
    } catch (const std::exception&) {
        fmt::print(stderr, "korvalen-drive: an exception stopped the random run after the {}\n", _trail.Describe());
        throw;
    }

private:
    struct Action {
        int restless, steady;  // weights
        void (RandomPlayer::*act)();
    };

    // Mostly taps on what can be tapped, or else steering and waiting.
    static std::span<const Action> Actions() {
        static constexpr Action kActions[] = {
            {45, 6, &RandomPlayer::TapWidget}, {12, 4, &RandomPlayer::TapPlace}, {12, 45, &RandomPlayer::Drag},
            {14, 30, &RandomPlayer::Wait},     {6, 10, &RandomPlayer::PressKey}, {7, 3, &RandomPlayer::Resize},
            {4, 2, &RandomPlayer::Pause},
        };
        return kActions;
    }

    // Now restless, now calm for a while, so that a match gets found and played out.
    void Act(bool isInPlay) {
        if (Now() >= _moodEnds) {
            _isCalm = _random.Chance(0.5F);
            _moodEnds = Now() + _random.Range(10.0F, 40.0F);
            _trail.Note(fmt::format("be {} for {:.0f} s", _isCalm ? "calm" : "restless", _moodEnds - Now()));
        }
        const bool isSteady = isInPlay || _isCalm;
        int total = 0;
        for (const Action& action : Actions()) total += isSteady ? action.steady : action.restless;
        int pick = _random.Range(0, total);
        for (const Action& action : Actions()) {
            pick -= isSteady ? action.steady : action.restless;
            if (pick >= 0) continue;
            ++_actions;
            (this->*action.act)();
            return;
        }
    }

    // One without a name cannot be asked for; a tap on a place may find it.
    void TapWidget() {
        std::vector<std::string> widgets = ui::Inspector(_driver.application.Ui()).TappableWidgets();
        std::erase(widgets, "");
        if (widgets.empty()) return TapPlace();
        const std::string& widget = _random.Pick(widgets);
        Tap(widget);
        // On the next frame, as an impatient finger does.
        if (_random.Chance(0.1F)) Tap(widget);
    }

    void Tap(const std::string& widget) {
        _trail.Note("tap " + widget);
        Do("tap " + widget);
    }

    void TapPlace() { TapAt(AnyPlace(), _random.Range(0.0F, 0.2F)); }

    void TapAt(Vec2 place, double holdSeconds) {
        _trail.Note(fmt::format("press {:.2f} {:.2f}, release after {:.2f} s", place.x, place.y, holdSeconds));
        Do(fmt::format("press {} {}", place.x, place.y));
        RunFor(holdSeconds);
        Do("release");
    }

    // Through a few places, each reached in its own time, and then held a while, as a finger steers.
    void Drag() {
        const Vec2 start = AnyPlace();
        const int legs = _random.Range(1, 4);
        const float legSeconds = _random.Range(0.02F, 0.8F);
        const float holdSeconds = _random.Chance(0.5F) ? _random.Range(0.0F, 4.0F) : 0;
        _trail.Note(fmt::format("press {:.2f} {:.2f}, drag through {} places at {:.2f} s each, hold {:.2f} s, release",
                                start.x, start.y, legs, legSeconds, holdSeconds));
        Do(fmt::format("press {} {}", start.x, start.y));
        Vec2 from = start;
        for (int leg = 0; leg < legs; ++leg) {
            const Vec2 to = AnyPlace();
            const int steps = std::max(1, static_cast<int>(legSeconds * 60));
            for (int step = 1; step <= steps; ++step) {
                const Vec2 place = glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps));
                Do(fmt::format("move {} {}", place.x, place.y));
            }
            from = to;
        }
        // While the finger is held, another may tap a button, or the window be minimised or resized.
        if (holdSeconds > 0) {
            switch (_random.Range(0, 6)) {
                case 0:
                case 1: TapWidget(); break;
                case 2: Pause(); break;
                case 3: Resize(); break;
                default: break;
            }
        }
        RunFor(holdSeconds);
        Do("release");
    }

    void Wait() {
        const float seconds = _random.Chance(0.1F) ? _random.Range(4.0F, 15.0F) : _random.Range(0.0F, 1.5F);
        _trail.Note(fmt::format("sleep {:.2f}", seconds));
        RunFor(seconds);
    }

    void PressKey() {
        const std::span<const std::string> keys = Keys();
        const std::string key = _random.Pick(keys);
        // Nitro lasts while its key is held.
        const float holdSeconds = key == "n" ? _random.Range(0.1F, 3.0F) : 0;
        _trail.Note(fmt::format("key {}, held {:.2f} s", key, holdSeconds));
        Do("key-down " + key);
        RunFor(holdSeconds);
        Do("key-up " + key);
    }

    // Now and then very small, very wide or very tall.
    void Resize() {
        struct Shape {
            int narrowest, widest, lowest, highest;
        };
        static constexpr Shape kShapes[] = {
            {480, 1920, 480, 1920}, {240, 420, 240, 420}, {1500, 3200, 240, 400}, {240, 400, 1500, 3200}};
        const Shape& shape = _random.Pick(kShapes);
        const int width = _random.Range(shape.narrowest, shape.widest + 1);
        const int height = _random.Range(shape.lowest, shape.highest + 1);
        _trail.Note(fmt::format("resize {} {}", width, height));
        Do(fmt::format("resize {} {}", width, height));
        _nextDrawing = 0;
        DrawWhenDue();
    }

    void Pause() {
        const float seconds = _random.Chance(0.1F) ? _random.Range(5.0F, 20.0F) : _random.Range(0.05F, 3.0F);
        _trail.Note(fmt::format("pause for {:.2f} s", seconds));
        Do("pause");
        RunFor(seconds);
        Do("resume");
    }

    // Every widget by its name, and places all over the screen for those that have none and for a touch anywhere, then
    // every key, each given a moment to change the screen; and then the patience.
    void SeekWayOut(const Look& stuck) {
        _trail.Note(
            fmt::format("the screen has stayed the same for {:.0f} s, so each way out is tried", kStallSeconds));
        const auto hasChanged = [&] { return LookAtScreen() != stuck; };
        for (const std::string& widget : std::set(stuck.widgets.begin(), stuck.widgets.end())) {
            if (widget.empty()) continue;
            Tap(widget);
            if (RunFor(1, hasChanged)) return;
        }
        constexpr int kAcross = 4;
        for (int row = 0; row < kAcross; ++row) {
            for (int column = 0; column < kAcross; ++column) {
                TapAt(Vec2{column + 0.5F, row + 0.5F} / static_cast<float>(kAcross), 0.05);
                if (RunFor(0.5, hasChanged)) return;
            }
        }
        for (const std::string& key : Keys()) {
            _trail.Note("key " + key);
            Do("key " + key);
            if (RunFor(1, hasChanged)) return;
        }
        _trail.Note(fmt::format("sleep {:.0f}", kPatienceSeconds));
        if (RunFor(kPatienceSeconds, hasChanged) || _driver.HasQuit()) return;

        const std::vector<std::string> texts = ui::Inspector(_driver.application.Ui()).VisibleTexts();
        throw Refusal(fmt::format("this screen has no way out: it offers {} to tap and says {}; it came after the {}",
                                  Listed(stuck.widgets), Listed(texts), _arrival));
    }

    Look LookAtScreen() const { return {ui::Inspector(_driver.application.Ui()).TappableWidgets(), Progress()}; }

    int64_t Progress() const {
        if (_isArcade) {
            const Handle<arcade::GameManager>& game = arcade::GameManager::Instance();
            const bool isInPlay = game && game->IsMatchRunning() && !game->isTutorial;
            return isInPlay ? _driver.application.GetScene().Time().frameCount : -1;
        }
        // A match that stands still, waiting for what never comes, looks the same.
        const Game* game = _driver.application.GetScene().Services().Find<Game>();
        const GameContext* match = game ? game->Context() : nullptr;
        const sim::Gameplay* gameplay = match ? match->GetGameplay() : nullptr;
        const bool isInPlay = gameplay && gameplay->State() >= sim::EGameplayState::Preparation &&
                              gameplay->State() <= sim::EGameplayState::Score;
        return isInPlay ? match->CurrentFrame().Number() : -1;
    }

    // The keys that the mode documents, but Escape, which quits the online game.
    std::span<const std::string> Keys() const {
        static const std::vector<std::string> kOnline{"b", "n", "q"}, kArcade{"space", "f", "t"};
        return _isArcade ? kArcade : kOnline;
    }

    Vec2 AnyPlace() { return {_random.Range(0.01F, 0.99F), _random.Range(0.01F, 0.99F)}; }

    double Now() const { return _driver.clock.Seconds(); }

    // A refusal is an answer like any other.
    void Do(const std::string& command) {
        Execute(_driver, command);
        DrawWhenDue();
    }

    // True as soon as the condition is.
    bool RunFor(double seconds, const std::function<bool()>& condition = {}) {
        const double end = Now() + seconds;
        while (!_driver.HasQuit() && Now() < end) {
            _driver.RunFrame();
            DrawWhenDue();
            if (condition && condition()) return true;
        }
        return false;
    }

    // A few frames a second are enough to draw the screen at every size that it takes.
    void DrawWhenDue() {
        if (_driver.application.IsPaused() || _driver.HasQuit() || Now() < _nextDrawing) return;
        _nextDrawing = Now() + kDrawingInterval;
        _driver.application.Draw();
        _driver.application.GetWindow().Swap();
    }

    Driver& _driver;
    const uint64_t _seed;
    Random _random;
    Trail _trail;
    Lifetime _lifetime;
    const bool _isArcade;
    const bool _wasDrawing;
    double _nextDrawing = 0;
    bool _isCalm = false;
    double _moodEnds = 0;
    int _actions = 0;
    int _matches = 0;
    std::set<std::vector<std::string>> _screens;
    std::string _arrival;  // the trail as the screen last changed
};

}  // namespace

std::string RandomRun(Driver& driver, Arguments& arguments) {
    constexpr double kLargestSeed = 1e15;
    const double seconds = arguments.NumberWithin(1, 86400);
    const double given = arguments.NumberOr(-1);
    if (given != -1 && (given < 0 || given > kLargestSeed || given != std::floor(given))) {
        throw Refusal(fmt::format("a seed is a whole number up to {}", kLargestSeed));
    }
    const uint64_t seed = given >= 0 ? static_cast<uint64_t>(given) : Random::FreshSeed() % 1'000'000'000;
    fmt::print(stderr, "korvalen-drive: a random run of {} s with seed {}\n", seconds, seed);
    std::fflush(stderr);
    return RandomPlayer(driver, seed).Play(seconds);
}

}  // namespace korvalen::drive
