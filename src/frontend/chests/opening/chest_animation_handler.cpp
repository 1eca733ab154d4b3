#include "frontend/chests/opening/chest_animation_handler.h"

#include "engine/animation/animator.h"
#include "engine/input/input_state.h"
#include "engine/scene/scene.h"
#include "frontend/chests/opening/chest_opening_panel.h"

namespace korvalen {
namespace {

// So that a player who is tapping away still gets to see the summary.
constexpr float kShortestSummarySeconds = 0.6F;

}  // namespace

void ChestAnimationHandler::Init(const RolledLoot& loots) {
    _loots.assign(loots.begin(), loots.end());
    StartRoutine(Listen());
}

Routine ChestAnimationHandler::Listen() {
    while (_chestState == ChestAnimationState::wait) co_await NextFrame();
    co_await NextTap();
    _panel.ShowTapHint(false);
    SetCanPlay(false);
    _animator->SetTrigger("unlock");

    // Whatever the animations went through, the tap that finds nothing left to show leads on to the summary.
    for (co_await NextTap(); !_loots.empty(); co_await NextTap()) {
        _panel.ClearEntry();
        _chestObject->SetActive(true);
        SetCanPlay(false);
        _animator->SetTrigger("throw");
    }

    _chestState = ChestAnimationState::finished;
    _chestObject->SetActive(false);
    _panel.ShowSummary();
    co_await Wait(kShortestSummarySeconds);
    co_await NextTap();
    _panel.Close();
}

Routine ChestAnimationHandler::NextTap() {
    const InputState& input = GetScene().Services().Get<InputState>();
    do {
        co_await NextFrame();
    } while (!input.WasTapped() || !_animator->GetBool("can_play"));
}

// The entrance plays again whenever the animator is enabled again, which takes nothing back of what has been shown.
void ChestAnimationHandler::SetCanUnlock() {
    _animator->SetBool("can_unlock", true);
    SetCanPlay(true);
    if (_chestState != ChestAnimationState::wait) return;
    _chestState = ChestAnimationState::listening;
    _panel.ShowTapHint(true);
}

void ChestAnimationHandler::SetUnlocked() {
    _animator->SetBool("unlocked", true);
    SetCanPlay(true);
    _panel.ShowRemaining(_loots.size());
}

void ChestAnimationHandler::SetCanPlay(bool canPlay) {
    _animator->SetBool("can_play", canPlay);
}

void ChestAnimationHandler::SpawnCard() {
    if (_loots.empty()) return;
    const ReturnLoot& entry = _loots.front();
    if (entry.loot.IsNewCar()) {
        _chestObject->SetActive(false);
        _panel.SpawnNewCar(entry);
    } else {
        _panel.SpawnLootCardDisplay(entry);
    }
    _loots.pop_front();
    _panel.ShowRemaining(_loots.size());
}

}  // namespace korvalen
