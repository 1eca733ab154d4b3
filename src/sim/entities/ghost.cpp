/*
 * Runs one seat of the match: applies its configuration, spawns its car and turns the tick's input
 * into movement. The seat holds its car only as a handle, so it is looked up anew through GetCar,
 * and a seat without a car is passed over. Bots and people share one input record per seat, which
 * lets Car::Move handle both alike.
 */
#include "sim/entities/ghost.h"

#include "sim/bots/behaviour_tree.h"
#include "sim/frame/frame.h"
#include "sim/settings/car_settings.h"
#include "sim/settings/game_settings.h"

namespace korvalen::sim {
namespace {

// The tree writes the seat's input, and its bot has speeds of its own.
CarSpeeds RunBot(Frame& frame, Car& car) {
    // The speeds are read after the tree has run, so a change it makes to them counts in the same
    // tick. A MoveSpeed of 10 with a NitroMultiplier of 1.5 gives 15 under nitro.
    const BehaviourTreeComponent& bot = car.BehaviourTreeComponent;
    bot.Tree.Asset(frame.Assets())->Update(frame, car);
    const BehaviourTreeSharedData& blackboard = bot.SharedData;
    return {blackboard.IdleSpeed, blackboard.MoveSpeed, blackboard.MoveSpeed * car.Settings(frame).NitroMultiplier};
}

CarSpeeds SpeedsOf(const CarSettings& settings) {
    return {settings.IdleSpeed, settings.MoveSpeed, settings.MoveSpeed * settings.NitroMultiplier};
}

void Drive(Frame& frame, GhostFields& seat, Car& car, bool isAfterGoal) {
    Input& input = frame.GetPlayerInput(seat.Player);
    // After a goal the tree takes over a person's car. Their input is cleared before it runs,
    // because clearing it later would wipe out what the tree writes to the same record.
    if (isAfterGoal && !seat.IsAI) {
        input.Dash = false;
        input.Movement = {};
    }

    const bool isAbsent = !frame.IsPlayerPresent(seat.Player);
    const CarSpeeds speeds = seat.IsAI || isAbsent || isAfterGoal ? RunBot(frame, car) : SpeedsOf(car.Settings(frame));
    // This follows the tree, so the ban on nitro binds bots too.
    if (isAfterGoal || !frame.RuntimeConfig().NitroFeatureEnabled) input.Nitro = false;
    car.Move(frame, input, speeds);

    // The wish sticks once made, even if the button is released, until the next goal clears it.
    seat.SkipReplay = seat.SkipReplay || isAbsent || input.SkipReplay;
    if (Gameplay* gameplay = frame.GetGameplay(); gameplay != nullptr && input.FinishGame) gameplay->Finish(frame);
}

}  // namespace

void Ghost::Initialize(const Frame& frame, PlayerRef player) {
    Fields.Player = player;
    Fields.GameSettings = &frame.Settings().Game;
}

// Player, IsReady and IsAI are kept, so the seat needs no new configuration. The car itself is not
// destroyed here; only the handle is dropped.
void Ghost::Reset() {
    Fields.Car = EntityRefCar::None();
    Fields.Rematch = false;
}

void Ghost::SetPlayerConfig(Frame& frame, bool overwrite) {
    if (Fields.IsReady && !overwrite) return;
    const RuntimePlayer& config = frame.GetPlayerOrAIConfig(Fields.Player);

    // Compares the old IsAI with the new one, so it must come before the fields are overwritten
    // below. When a person replaces a bot, the bot's car goes and the seat is owed a new one.
    const bool isTakeover = Fields.IsAI && !config.IsAI;
    if (isTakeover && Fields.Car != EntityRefCar::None()) {
        frame.Destroy(GetCar(frame));
        Fields.Car = EntityRefCar::None();
        Fields.RespawnCar = true;
    }

    Fields.IsReady = true;
    Fields.IsAI = config.IsAI;
    Fields.AutoSkipReplay = config.AutoSkipReplay;
}

Car* Ghost::GetCar(Frame& frame) const {
    return Fields.Player.IsValid() ? frame.GetCar(Fields.Car) : nullptr;
}

Car* Ghost::SpawnCar(Frame& frame) {
    Car* car = frame.Create<Car>();
    Fields.RespawnCar = car == nullptr;
    if (car == nullptr) return nullptr;
    car->Initialize(frame, Fields.Player, Ref);
    Fields.Car = car->Ref;
    return car;
}

// Other states do nothing here, so input does not move the cars before the kick-off.
void Ghost::ProcessInput(Frame& frame, EGameplayState state) {
    if (state == EGameplayState::Game || state == EGameplayState::Score) {
        if (Car* car = GetCar(frame)) Drive(frame, Fields, *car, state == EGameplayState::Score);
    } else if (state == EGameplayState::Finished) {
        Fields.Rematch = Fields.Rematch || frame.GetPlayerInput(Fields.Player).Rematch;
        if (Car* car = GetCar(frame)) car->RollToAStop(frame);
    }
}

void Ghost::Update(Frame& frame) const {
    if (Car* car = GetCar(frame)) car->Update(frame);
}

bool Ghost::ShouldSkipReplay(const Frame& frame) const {
    return Fields.IsAI || !frame.IsPlayerPresent(Fields.Player) || Fields.AutoSkipReplay || Fields.SkipReplay;
}

}  // namespace korvalen::sim
