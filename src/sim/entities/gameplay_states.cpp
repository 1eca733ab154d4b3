/*
 * Runs the match tick by tick: Update passes control to the handler of the current state, which
 * advances Delay and decides when to move on. Waiting leads to preparation, warm-up and play. A
 * goal switches to Score, which returns to warm-up, and play turns into Finished once the mode is
 * no longer active.
 */
#include "sim/entities/gameplay.h"
#include "sim/frame/frame.h"
#include "sim/rules/gameplay_mode.h"
#include "sim/rules/line_up.h"
#include "sim/settings/game_settings.h"
#include "sim/settings/gameplay_settings.h"

namespace korvalen::sim {
namespace {

constexpr Fixed kKickOffDashPower = 0.25_fx;

const IGameplay& ModeOf(const Frame& frame) {
    return GetImplementation(frame.Settings().Gameplay.Logic());
}

// Whether the time is up.
bool CountDown(const Frame& frame, Gameplay& gameplay) {
    // Delay is not held at zero; if a state stays on after its time is up, it keeps falling and
    // each later call returns true.
    gameplay.Fields.Delay -= frame.DeltaTime();
    return gameplay.Fields.Delay <= 0;
}

// Nobody waits for an empty seat, nor for any seat once the time is up.
void CheckPlayers(Frame& frame, bool forceSetConfig) {
    // This runs on each waiting tick, but a seat that is already ready keeps its configuration
    // because overwrite is false.
    for (Ghost& ghost : frame.GetAllGhosts()) {
        const bool isEmpty = frame.GetPlayerInputFlags(ghost.Fields.Player) == lockstep::InputFlags::PlayerNotPresent;
        if (forceSetConfig || isEmpty) ghost.SetPlayerConfig(frame, /*overwrite=*/false);
    }
}

void BeginWarmup(Frame& frame, Gameplay& gameplay) {
    const int seconds = frame.Settings().Game.Time.Warmup;
    gameplay.SetState(EGameplayState::Warmup);
    gameplay.Fields.Delay = seconds;
    frame.Events().GameplayWarmup(seconds);
}

void KickOff(Frame& frame, Gameplay& gameplay) {
    gameplay.SetState(EGameplayState::Game);
    const GameplaySettings& settings = frame.Settings().Gameplay;
    Vector3 impulse;
    // Each axis is drawn in a statement of its own to fix the order of the draws. As arguments of
    // one call they could be evaluated in any order, and the same random state could give
    // different impulses.
    impulse.X = frame.RNG().Next(settings.BallImpulseMin.X, settings.BallImpulseMax.X);
    impulse.Y = frame.RNG().Next(settings.BallImpulseMin.Y, settings.BallImpulseMax.Y);
    impulse.Z = frame.RNG().Next(settings.BallImpulseMin.Z, settings.BallImpulseMax.Z);
    if (Ball* ball = frame.GetBall()) ball->Activate(frame, impulse);
    for (Car& car : frame.GetAllCars()) car.Dash(frame, kKickOffDashPower);
    frame.Events().GameplayResumed(gameplay.Ref);
}

// Leaves just enough of the replay for it to fade out and the pitch to fade in.
void SkipToEndOfReplay(const GameSettings& settings, GameplayFields& fields) {
    // With a MaxReplay of 8, a RoundTime of 5 and a Fade of 0.5, the end is 5 and Delay jumps to
    // 4. Max keeps a Delay of 4.5 where it is, so the replay never runs backwards.
    const Fixed end = Min(settings.Time.MaxReplay, fields.RoundTime);
    fields.Delay = Max(fields.Delay, end - 2 * settings.Replay.Fade);
}

// Ghosts record the wish to skip during play as well, so a press from before the goal would
// otherwise cut this replay short.
void ResetSkipReplay(Frame& frame) {
    for (Ghost& ghost : frame.GetAllGhosts()) ghost.Fields.SkipReplay = false;
}

void UpdateWaitingForPlayers(Frame& frame, Gameplay& gameplay) {
    // Seats are configured before they are counted, so the seat that completes the match starts
    // preparation in the same tick.
    CheckPlayers(frame, CountDown(frame, gameplay));
    if (frame.GetGhostsReadyCount() != frame.Settings().Gameplay.TotalPlayers()) return;

    // The teams get their ids before the mode is initialised, since the search for a free place
    // passes over a team without one.
    gameplay.InitializeTeams(frame);
    ModeOf(frame).Initialize(frame, gameplay);
    gameplay.Fields.Delay = frame.Settings().Game.Time.Preparation;
    gameplay.SetState(EGameplayState::Preparation);
    frame.Events().PlayersComplete();
}

void UpdatePreparation(Frame& frame, Gameplay& gameplay) {
    if (!CountDown(frame, gameplay)) return;

    // The match starts a tick after its cars appear, so that the client has their views by then.
    if (gameplay.Fields.CarsCreated) {
        frame.Events().GameplayStarted(gameplay.Ref);
        return BeginWarmup(frame, gameplay);
    }
    // Delay is not restarted and is already at or below zero, so the next tick's countdown is up
    // at once and takes the branch above.
    gameplay.Fields.CarsCreated = true;
    SpawnCars(frame);
    PrepareSpawnpoints(frame, gameplay);
    Prepare(frame, gameplay);
}

void UpdateWarmup(Frame& frame, Gameplay& gameplay) {
    RespawnCars(frame);
    gameplay.Fields.RoundTime += frame.DeltaTime();
    if (CountDown(frame, gameplay)) KickOff(frame, gameplay);
}

void UpdateGame(Frame& frame, Gameplay& gameplay) {
    RespawnCars(frame);
    gameplay.Fields.RoundTime += frame.DeltaTime();
    for (Ball& ball : frame.GetAll<Ball>()) ball.Update(frame);

    const IGameplay& mode = ModeOf(frame);
    mode.Update(frame, gameplay);
    // Asked last in the tick, so Finished replaces any state that was set earlier in it.
    if (mode.IsActive(gameplay)) return;
    gameplay.SetState(EGameplayState::Finished);
    frame.Raise(&ISignalGameplayFinished::GameplayFinished);
    frame.Events().GameplayFinished();
}

void UpdateScore(Frame& frame, Gameplay& gameplay) {
    const GameSettings& settings = frame.Settings().Game;
    gameplay.Fields.Delay += frame.DeltaTime();
    if (gameplay.Fields.Delay < settings.Time.MinScore) return;

    // These steps take several ticks. The first one past MinScore removes the ball, later ones let
    // the replay run, and after it the match waits for the cars to reach their spawn points, at
    // the latest until MaxScore.
    if (Ball* ball = frame.GetBall()) {
        frame.Destroy(ball);
    } else if (gameplay.IsReplayActive(frame)) {
        // Skipping only moves Delay forward; the replay still ends through IsReplayActive.
        if (gameplay.ShouldSkipReplay(frame)) SkipToEndOfReplay(settings, gameplay.Fields);
    } else if (AreCarsAtSpawnPoints(frame) || gameplay.Fields.Delay >= settings.Time.MaxScore) {
        Prepare(frame, gameplay);
        BeginWarmup(frame, gameplay);
    }
}

}  // namespace

void Gameplay::Update(Frame& frame) {
    switch (State()) {
        case EGameplayState::WaitingForPlayers: return UpdateWaitingForPlayers(frame, *this);
        case EGameplayState::Preparation: return UpdatePreparation(frame, *this);
        case EGameplayState::Warmup: return UpdateWarmup(frame, *this);
        case EGameplayState::Game: return UpdateGame(frame, *this);
        case EGameplayState::Score: return UpdateScore(frame, *this);
        case EGameplayState::None:
        case EGameplayState::Finished: return;
    }
}

void Gameplay::Score(Frame& frame, const Ball& ball, int32_t goalID) {
    // The state changes below, so a second goal in the same tick is ignored and the first one
    // counts.
    if (State() != EGameplayState::Game) return;
    ResetSkipReplay(frame);
    Fields.Delay = 0;
    SetState(EGameplayState::Score);
    frame.Events().GameplayPaused(Ref);
    ModeOf(frame).OnGoal(frame, *this, ball, goalID);
    PrepareSpawnpoints(frame, *this);
}

// Only the mode is told. The state changes in UpdateGame, once the mode reports that it is no
// longer active.
void Gameplay::Finish(const Frame& frame) {
    if (State() == EGameplayState::Game) ModeOf(frame).Finish(*this);
}

}  // namespace korvalen::sim
