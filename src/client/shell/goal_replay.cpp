/*
 * Plays the last seconds of a match again in a second context while the live one is hidden, then
 * switches back. A single routine does it all: it waits, fades the overlay in, swaps the contexts,
 * watches until the time is up or the live match calls a halt, and swaps back. The replay handle
 * may stay empty, and the later steps allow for that.
 */
#include "client/shell/goal_replay.h"

#include "client/arena/level.h"
#include "client/cameras/camera_manager.h"
#include "client/gui/match/gui_view_replay.h"
#include "client/match/game_context.h"
#include "client/match/replay_manager.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene.h"
#include "sim/frame/frame.h"
#include "sim/settings/game_settings.h"

namespace korvalen {

void GoalReplay::Begin(GameContext& live, Level* level) {
    if (_running) return;
    _live = live;
    _level = level;

    const sim::GameSettings& settings = live.Settings();
    const float delay = settings.Replay.Delay.AsFloat();
    const float fade = settings.Replay.Fade.AsFloat();
    const float pause =
        std::min(live.GetGameplay()->Fields.RoundTime.AsFloat(), static_cast<float>(settings.Time.MaxReplay));
    // The waits in Run add up to the pause: delay, fade, replayTime - 2 * fade, fade and fade.
    // With a pause of 8, a delay of 1 and a fade of 0.5, replayTime is 6.5 and the waits are 1,
    // 0.5, 5.5, 0.5 and 0.5.
    const float replayTime = pause - delay - fade;
    if (replayTime > 0 && live.Replays()->CanReplay(replayTime, 0))
        _running = StartRoutine(Run(replayTime, delay, fade));
}

Routine GoalReplay::Run(float replayTime, float delay, float fade) {
    co_await Wait(delay);
    // Leaving here needs no undoing. Once the overlay is open, a stop only cuts Watch short, so
    // that the way back to the live match still runs.
    if (ShouldStop()) co_return;
    GUIViewReplay& overlay = *GetScene().Services().Get<GUIManager>().Open<GUIViewReplay>();
    overlay.Show(fade);
    co_await Wait(fade);

    overlay.ToggleSkipReplay(true);
    ShowReplay(replayTime);
    co_await Watch(replayTime - 2 * fade);

    overlay.ToggleSkipReplay(false);
    overlay.Hide(fade);
    co_await Wait(fade);

    ShowLiveMatch();
    co_await Wait(fade);
    overlay.Close();
    _live->Replays()->StopReplay(_replay.Get());
}

void GoalReplay::ShowReplay(float seconds) {
    _replay = _live->Replays()->StartReplay("GoalReplay", seconds, 0, 1);
    // When no replay has started, the live match stays in view behind the overlay.
    if (_replay) _live->SetActive(false, false);
}

Routine GoalReplay::Watch(float seconds) {
    // The replay's views appear with its first tick.
    co_await NextFrame();
    if (!_replay) co_return;
    GetScene().Services().Get<CameraManager>().SetContext(*_replay);
    if (_level) _level->Register(*_replay);
    for (float left = seconds; left > 0 && _replay && !ShouldStop(); left -= Time().deltaTime) co_await NextFrame();
}

void GoalReplay::ShowLiveMatch() {
    if (_replay) _replay->SetActive(false, false);
    if (_replay && _level) _level->Unregister(*_replay);
    _live->SetActive(true, true);
    GetScene().Services().Get<CameraManager>().SetContext(*_live);
}

// Asks the live frame, as the replay's own frames belong to an earlier moment. A frame without
// gameplay also ends the replay.
bool GoalReplay::ShouldStop() const {
    const sim::Frame& frame = _live->CurrentFrame();
    const sim::Gameplay* gameplay = frame.GetGameplay();
    return !gameplay || gameplay->ShouldSkipReplay(frame) || !gameplay->IsReplayActive(frame);
}

}  // namespace korvalen
