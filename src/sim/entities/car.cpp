/*
 * Sets up a car from its player's configuration, puts it on a spawn point and counts down its
 * stun. Initialize resolves the settings and the team, then fills the blackboard that the car's
 * behaviour tree works from. Prepare resets the motion and the dash for a new start and points the
 * blackboard at the current ball.
 */
#include "sim/entities/car.h"

#include "sim/bots/behaviour_tree.h"
#include "sim/frame/frame.h"
#include "sim/settings/ai_settings.h"
#include "sim/settings/car_settings.h"
#include "sim/settings/game_settings.h"
#include "sim/settings/gameplay_settings.h"
#include "sim/settings/level_settings.h"

namespace korvalen::sim {
namespace {

// A peer may send any GUID, whereas the seat's fallback was checked with the match.
template <class T>
const T& FindOrFallBack(const Frame& frame, PlayerRef player, lockstep::AssetLink<T> RuntimePlayer::* link) {
    if (const T* asset = frame.Assets().Find<T>((frame.GetPlayerOrAIConfig(player).*link).Guid)) return *asset;
    // Dereferenced without a test, which relies on the seat having an entry in AIConfigs whose
    // link resolves. The at call throws if the seat has no entry.
    return *frame.Assets().Find<T>((frame.RuntimeConfig().AIConfigs.at(player.Seat()).*link).Guid);
}

int32_t TeamOf(const Frame& frame, PlayerRef player) {
    const Gameplay* gameplay = frame.GetGameplay();
    // Without a gameplay entity, or for a player in no team, the result is kTeamNone.
    const TeamContext* team = gameplay != nullptr ? gameplay->FindTeamByPlayer(player) : nullptr;
    return team != nullptr ? team->ID : TeamContext::kTeamNone;
}

lockstep::Transform GoalOf(const LevelSettings& level, int32_t teamID) {
    // Only the team's first goal counts.
    const Goal& goal = level.GetGoal(teamID, 0);
    return {goal.Position, goal.Rotation};
}

// Needs the car's Settings and TeamID to be set already, since the speeds and both goals are
// derived from them.
void InitializeBot(const Frame& frame, Car& car, const AISettings& bot) {
    const LevelSettings& level = frame.Settings().Level;
    const CarSettings& settings = car.Settings(frame);
    car.BehaviourTreeComponent.Tree = bot.BehaviourTree;

    BehaviourTreeSharedData& blackboard = car.BehaviourTreeComponent.SharedData;
    blackboard.HomeGoalTransform = GoalOf(level, car.Fields.TeamID);
    blackboard.AwayGoalTransform = GoalOf(level, level.GetOtherTeam(car.Fields.TeamID));
    // The factor slows or speeds up driving only. With a MoveSpeed of 20 and a factor of 0.5 the
    // bot drives at 10, while its dash time stays that of the car.
    blackboard.MoveSpeed = settings.MoveSpeed * bot.SpeedFactor;
    blackboard.IdleSpeed = settings.IdleSpeed * bot.SpeedFactor;
    blackboard.DashTime = settings.DashTime;
    blackboard.AILevel = bot.Level;
    blackboard.AIAccuracy = bot.Accuracy;
    blackboard.RandomDashDistance = 10;
    blackboard.RotationSpeed = 5;
    blackboard.TeamPlayerCount = frame.Settings().Gameplay.Players;
}

}  // namespace

const CarSettings& Car::Settings(const Frame& frame) const {
    return *Fields.Settings.Asset(frame.Assets());
}

void Car::Initialize(const Frame& frame, PlayerRef player, EntityRefGhost owner) {
    const RuntimePlayer& config = frame.GetPlayerOrAIConfig(player);
    const CarSettings& settings = FindOrFallBack(frame, player, &RuntimePlayer::CarSettings);
    Fields.Player = player;
    Fields.Owner = owner;
    Fields.GameSettings = &frame.Settings().Game;
    Fields.Settings = &settings;
    Fields.AutoMovement = config.AutoMovement;
    Fields.DashToBall = config.DashToBall;
    Fields.TeamID = TeamOf(frame, player);
    Prefab = settings.Prefab;
    Transform = {};
    Body = settings.PhysicsSettings.MakeBody();
    // Comes last because it reads the fields assigned above. People get a tree as well as bots.
    InitializeBot(frame, *this, FindOrFallBack(frame, player, &RuntimePlayer::AISettings));
}

void Car::Prepare(const Frame& frame, const Vector3& position, const Quaternion& rotation) {
    Body.Velocity = {};
    Transform = {position, rotation};
    Fields.LastDashFrame = 0;
    // The dash starts uncharged, so the car has to drive for its full DashTime before it can dash.
    // The nitro reserve and any remaining stun are left as they are.
    Fields.DashTime = 0;
    Fields.IsNitroActive = false;
    const Ball* ball = frame.GetBall();
    // The ball is a new entity at each kick-off, so a reference from the last one must not be
    // kept. Without a ball it is reset to the default reference.
    BehaviourTreeComponent.SharedData.Ball = ball != nullptr ? ball->Ref : EntityRef();
}

void Car::Update(const Frame& frame) {
    // The last step may end slightly below zero, which IsMoveDisabled also takes as over.
    if (IsMoveDisabled()) Fields.MoveDisabledTime -= frame.DeltaTime();
}

}  // namespace korvalen::sim
