/*
 * Builds the tasks of a bot's tree from a table that maps the name of a kind to a factory. A
 * factory reads its node's fields and finds the car once; the task it returns keeps them in a
 * lambda that is called each time the tree asks. The conditions look up their objects anew at each
 * call, since an opponent may be chosen or go missing between two of them. SelectRandomOpponent
 * writes its choice to the car, where the opponent conditions and HitTheCar read it.
 */
#include "arcade/bots/bot_tasks.h"

#include "arcade/car/rocket_car.h"
#include "arcade/match/game_manager.h"
#include "client/car/car_root.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"

namespace korvalen::arcade {

using namespace behaviour;

namespace {

// An action that is over in the tick in which it starts. It says whether it succeeded.
class Instant final : public Task {
public:
    explicit Instant(std::function<bool()> act) : _act(std::move(act)) {}

private:
    Status OnUpdate() override { return _act() ? Status::Success : Status::Failure; }

    std::function<bool()> _act;
};

class Test final : public Condition {
public:
    explicit Test(std::function<bool()> holds) : _holds(std::move(holds)) {}

private:
    bool Holds() override { return _holds(); }

    std::function<bool()> _holds;
};

// An object that a condition looks at, which may be missing.
using Subject = std::function<Handle<SceneObject>()>;

// Asks the shared input again at each call and does not hold on to one object.
Subject Input(const TaskSource& source, std::string_view key) {
    return [input = SharedObject(source, key)] { return input.Get(); };
}

Subject Self(const TaskSource& source) {
    return [&car = CarOf(source)] { return Handle(car.Object()); };
}

Subject Opponent(const TaskSource& source) {
    // With no opponent selected the handle is empty, so the conditions built on it do not hold.
    return [&car = CarOf(source)] { return Handle(car.selectedOpponent ? &car.selectedOpponent->Object() : nullptr); };
}

std::unique_ptr<Task> IsNear(const TaskSource& source, const Subject& one, const Subject& other) {
    return std::make_unique<Test>([one, other, distance = source.node["distance"].AsFloat()] {
        // A missing object answers no before a position is read. The limit itself is outside: at a
        // distance of 10, objects exactly 10 apart are not near.
        return one() && other() && glm::distance(one()->Position(), other()->Position()) < distance;
    });
}

// Comparison decides which side of facingDot counts, so one body serves both the ahead and the
// behind conditions.
template <class Comparison>
std::unique_ptr<Task> Faces(const TaskSource& source, const Subject& target) {
    return std::make_unique<Test>([&body = CarOf(source).Body(), target,
                                   facingDot = source.node["facingDot"].AsFloat()] {
        // The dot product is the cosine of the angle between the nose and the way to the target: 1
        // dead ahead, 0 abeam, -1 behind. With a facingDot of 0.5, a target 45 degrees off gives
        // about 0.71, which Ahead accepts and Behind refuses. Without a target neither holds, so
        // one is not simply the opposite of the other.
        return target() &&
               Comparison()(glm::dot(body.Forward(), Normalized(target()->Position() - body.Position())), facingDot);
    });
}

std::unique_ptr<Task> CheckGameState(const TaskSource& source) {
    using enum GameState;
    const auto state = source.node["stateToCheck"].AsOneOf<GameState>(
        {{"inMenu", inMenu}, {"inPreGame", inPreGame}, {"inGame", inGame}, {"endGame", endGame}, {"goal", goal}});
    // The state was parsed when the task was made; only the comparison is repeated.
    return std::make_unique<Test>([state] { return GameManager::Instance()->gameState == state; });
}

// Holds once in `seed` times.
std::unique_ptr<Task> Weight(const TaskSource& source) {
    return std::make_unique<Test>([&random = source.tree.GetScene().GetRandom(), seed = source.node["seed"].AsInt()] {
        return random.Range(0, seed) == 1;
    });
}

std::unique_ptr<Task> SelectRandomOpponent(const TaskSource& source) {
    return std::make_unique<Instant>([&car = CarOf(source)] {
        // Fails without touching the earlier choice when there is nobody to pick from.
        if (!car.opponents || car.opponents->empty()) return false;
        car.selectedOpponent = car.GetScene().GetRandom().Pick(*car.opponents);
        return true;
    });
}

std::unique_ptr<Task> Dash(const TaskSource& source) {
    return std::make_unique<Instant>([&car = CarOf(source)] {
        // A car in the middle of a flip refuses, and the tree sees a failure.
        if (car.carRoot->isFlipping) return false;
        car.Dash();
        return true;
    });
}

std::unique_ptr<Task> CarGesture(const TaskSource& source) {
    using enum Gestures;
    const auto gesture = source.node["gesturesToPerform"].AsOneOf<Gestures>({{"bounce", bounce},
                                                                             {"lowRider", lowRider},
                                                                             {"backFlip", backFlip},
                                                                             {"winFlip", winFlip},
                                                                             {"sadFace", sadFace},
                                                                             {"rollOn", rollOn},
                                                                             {"lose", lose}});
    return std::make_unique<Instant>([&car = CarOf(source), gesture] {
        if (car.carRoot->isFlipping) return false;
        // With glory animations off the gesture is skipped, but the task still succeeds, so a
        // sequence goes on as if it had been played.
        if (car.doGloryAnimation) car.carRoot->CarGestures(gesture);
        return true;
    });
}

}  // namespace

RocketCar& CarOf(const TaskSource& source) {
    auto* car = source.tree.Object().Get<RocketCar>();
    // Fail throws, so the null pointer is never dereferenced below.
    if (!car) source.node.Fail("this task needs a car");
    return *car;
}

TaskKinds BotTasks() {
    using Source = const TaskSource&;
    using Ahead = std::greater<float>;
    using Behind = std::less<float>;
    TaskKinds kinds{
        {"SelectRandomOpponent", SelectRandomOpponent},
        {"Dash", Dash},
        {"CarGesture", CarGesture},
        {"CheckGameState", CheckGameState},
        {"Weight", Weight},
        {"IsBallNearKale", [](Source task) { return IsNear(task, Input(task, "kale"), Input(task, "ballTransform")); }},
        {"IsNearAway", [](Source task) { return IsNear(task, Input(task, "awayKale"), Self(task)); }},
        {"IsNearOpponent", [](Source task) { return IsNear(task, Opponent(task), Self(task)); }},
        {"IsFacingOpponent", [](Source task) { return Faces<Ahead>(task, Opponent(task)); }},
        {"IsFacingToAwayKale", [](Source task) { return Faces<Ahead>(task, Input(task, "targetTransform")); }},
        {"IsTargetBehind", [](Source task) { return Faces<Behind>(task, Input(task, "targetTransform")); }},
    };
    // An entry already in kinds stays when both tables use the same name.
    kinds.merge(MoverTasks());
    return kinds;
}

}  // namespace korvalen::arcade
