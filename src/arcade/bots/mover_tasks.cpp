/*
 * Steers a bot's car by splitting the work between two callbacks. In the tree's tick, Mover asks
 * the subclass for a target, stores the way there in _direction and reports failure, success or
 * running; in the physics step, OnFixedUpdate turns and pushes the car by that stored direction.
 * The subclasses differ in where the target lies, when they have arrived and how they turn and
 * push. A mover without a target fails.
 */
#include "arcade/arena/arena.h"
#include "arcade/bots/bot_tasks.h"
#include "arcade/car/rocket_car.h"
#include "arcade/ground.h"
#include "arcade/match/game_manager.h"
#include "client/car/car_root.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/math/random.h"

namespace korvalen::arcade {

using namespace behaviour;

namespace {

// Takes its bearing in each tick; in each physics step it turns the car that way and pushes it along its nose.
class Mover : public Task {
public:
    explicit Mover(const TaskSource& source) : _car(CarOf(source)), _rotationSpeed(source, "rotationSpeed") {
        // Speed is optional: a node without it makes a mover that turns but gets no acceleration
        // from Push.
        if (source.node.Has("speed")) _speed.emplace(source, "speed");
    }

protected:
    virtual std::optional<Vec3> Target() const = 0;
    // Measures the direction that OnUpdate has just stored, so it must be called after that.
    virtual bool HasArrived() { return Distance() <= 1; }

    Status OnUpdate() override {
        const std::optional<Vec3> target = Target();
        if (!target) return Status::Failure;
        // Not normalised, because Distance() is the length of this vector.
        _direction = WayTo(target);
        return HasArrived() ? Status::Success : Status::Running;
    }

    void OnFixedUpdate() override {
        Turn(_direction);
        // A locked car still turns toward its target; only the push is held back.
        if (_car.canMove) Push();
        _car.carRoot->TurnWheels();
    }

    static std::optional<Vec3> PlaceOf(const SharedObject& input) {
        const Handle<SceneObject> object = input.Get();
        return object ? std::optional(object->Position()) : std::nullopt;
    }

    Vec3 WayTo(const std::optional<Vec3>& place) const {
        // A missing place gives a zero direction, for callers that have not checked for one.
        return place ? Flat(*place - _car.Body().Position()) : Vec3(0);
    }
    float Distance() const { return glm::length(_direction); }
    Random& Chance() const { return _car.GetScene().GetRandom(); }
    // The turn is scaled by the time step, so rotationSpeed is a rate and not an amount for each
    // step.
    void Turn(const Vec3& way) { TurnToward(_car.Body(), way, _car.Time().deltaTime * _rotationSpeed.Get()); }

    void Push(float share = 1) {
        // Pushes along the nose and not toward the target, so a car that still has to turn drives
        // a curve.
        if (_speed) _car.Body().AddAcceleration(_car.Body().Forward() * (_speed->Get() * share));
    }

    RocketCar& _car;
    Vec3 _direction{0};

private:
    SharedFloat _rotationSpeed;
    std::optional<SharedFloat> _speed;
};

class MoveToBall final : public Mover {
public:
    explicit MoveToBall(const TaskSource& source) : Mover(source), _ball(source, "ballTransform") {}

private:
    std::optional<Vec3> Target() const override { return PlaceOf(_ball); }

    SharedObject _ball;
};

class LookTarget final : public Mover {
public:
    explicit LookTarget(const TaskSource& source) : Mover(source), _target(source, "lookAtTarget") {}

private:
    std::optional<Vec3> Target() const override { return PlaceOf(_target); }

    // Never pushes, so the car turns on the spot or rolls on. Success still depends on being
    // within 1 of the target, not on facing it.
    void OnFixedUpdate() override {
        Turn(_direction);
        _car.carRoot->TurnWheels();
    }

    SharedObject _target;
};

class HitTheCar final : public Mover {
public:
    using Mover::Mover;

private:
    // Fixed for the whole run: if the tree selects another opponent meanwhile, this task keeps
    // after the first. It fails once that car is gone.
    void OnStart() override { _opponent = _car.selectedOpponent; }

    std::optional<Vec3> Target() const override {
        return _opponent ? std::optional(_opponent->Body().Position()) : std::nullopt;
    }

    void OnFixedUpdate() override {
        Turn(_direction);
        if (_car.canMove) Push();
    }

    Handle<RocketCar> _opponent;
};

// Keeps level with its target on the other flank.
class MoveParallel final : public Mover {
public:
    explicit MoveParallel(const TaskSource& source)
        : Mover(source),
          _target(source, "target"),
          _minRatio(source.node["minRadtio"].AsFloat()),
          _maxRatio(source.node["maxRatio"].AsFloat()) {}

private:
    // Drawn once for each run, since a new ratio in each tick would make the target jump from side
    // to side.
    void OnStart() override { _parallelRatio = Chance().Range(_minRatio, _maxRatio); }

    std::optional<Vec3> Target() const override {
        std::optional<Vec3> place = PlaceOf(_target);
        // Mirrors the target across x = 0 and scales only that axis. With a ratio of 0.5, a target
        // at x = 8 gives x = -4, with the other coordinates unchanged.
        if (place) place->x *= -_parallelRatio;
        return place;
    }

    SharedObject _target;
    float _minRatio, _maxRatio;
    float _parallelRatio = 0;
};

// Drives to a goal and, once near it, turns toward the ball as well.
class MoveToKale final : public Mover {
public:
    explicit MoveToKale(const TaskSource& source)
        : Mover(source),
          _kale(source, "kaleTransform"),
          _ball(source, "ballTransform"),
          _near(source.node["distance"].AsFloat()) {}

private:
    static constexpr float kInGoalMouth = 7;

    std::optional<Vec3> Target() const override { return PlaceOf(_kale); }
    // Both limits apply. With a distance of 10 the car turns toward the ball from 10 inward but
    // succeeds only below 7; with a distance of 5 it succeeds at 5.
    bool HasArrived() override { return Distance() <= _near && Distance() < kInGoalMouth; }

    void OnFixedUpdate() override {
        Turn(_direction);
        // A second turn in the same step, on top of the one toward the goal, so the nose ends up
        // between the two.
        if (Distance() <= _near) Turn(WayTo(PlaceOf(_ball)));
        if (_car.canMove) Push();
        _car.carRoot->TurnWheels();
    }

    SharedObject _kale, _ball;
    float _near;
};

class GoToStartPosition final : public Mover {
public:
    explicit GoToStartPosition(const TaskSource& source) : Mover(source), _ball(source, "ballTransform") {}

private:
    static constexpr float kArrived = 5;
    // Larger than kArrived, so between 6 and 5 the car is neither turned nor pushed and covers the
    // last stretch on the speed it has.
    static constexpr float kCoasts = 6;
    static constexpr float kReturnShare = 1 / 1.15F;

    std::optional<Vec3> Target() const override { return _car.startPosition; }
    bool HasArrived() override { return Distance() <= kArrived; }

    void OnFixedUpdate() override {
        if (Distance() <= kCoasts) return;
        Push(kReturnShare);
        // While the car is locked it faces the ball and not its start position.
        Turn(_car.canMove ? _direction : WayTo(PlaceOf(_ball)));
        _car.carRoot->TurnWheels();
    }

    SharedObject _ball;
};

// Tours the wander points of the car's own half, without end.
class WanderAround final : public Mover {
public:
    using Mover::Mover;

private:
    static constexpr float kTurnsHarder = 2;

    const std::vector<Vec3>& Points() const {
        // Looked up through the current arena at each call, so no reference to the points is kept
        // between ticks.
        return GameManager::Instance()->CurrentArena().SideOf(_car.isHome).wanderPoints;
    }

    void OnStart() override { _index = Chance().Range(0, static_cast<int>(Points().size())); }

    std::optional<Vec3> Target() const override {
        return Points().empty() ? std::nullopt : std::optional(Points()[_index]);
    }

    // Never reports arrival, so the task runs until the tree stops it or there are no points.
    // OnUpdate has already failed on an empty list, so the remainder below has a divisor.
    bool HasArrived() override {
        if (Mover::HasArrived()) {
            // Wraps around: with four points, 3 is followed by 0.
            _index = (_index + 1) % Points().size();
            // Refreshed at once, or the next physics steps would still steer for the point just
            // reached.
            _direction = WayTo(Target());
        }
        return false;
    }

    void OnFixedUpdate() override {
        Turn(_direction);
        // Turning twice close to a point doubles the turn rate, which keeps the car from circling
        // around it.
        if (Distance() <= kTurnsHarder) Turn(_direction);
        if (!_car.canMove) return;
        Push();
        _car.carRoot->TurnWheels();
    }

    size_t _index = 0;
};

}  // namespace

TaskKinds MoverTasks() {
    return {{"MoveToBall", Make<MoveToBall>},    {"LookTarget", Make<LookTarget>},
            {"HitTheCar", Make<HitTheCar>},      {"MoveParallel", Make<MoveParallel>},
            {"MoveToKale", Make<MoveToKale>},    {"GoToStartPosition", Make<GoToStartPosition>},
            {"WanderAround", Make<WanderAround>}};
}

}  // namespace korvalen::arcade
