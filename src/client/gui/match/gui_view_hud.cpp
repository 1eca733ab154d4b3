/*
 * Counts down the warm-up, from the event that begins it until play resumes. The tick derives the
 * text from the delay that is left and touches the widget only when the text differs, so each
 * number pops once.
 */
#include "client/gui/match/gui_view_hud.h"

#include "client/match/game_context.h"
#include "engine/tween/tweens.h"
#include "engine/ui/widgets/text.h"
#include "sim/entities/gameplay.h"

namespace korvalen {

void GUIViewHUD::OnSetContext() {
    Events& events = Context()->GetEvents();
    events.Subscribe<sim::EventGameplayWarmup>(*this, [this](const auto&) { Open(); });
    events.Subscribe<sim::EventGameplayResumed>(*this, [this](const auto&) {
        DestroyAllWidgets();
        Close();
    });
}

void GUIViewHUD::OnClearContext() {
    Context()->GetEvents().UnsubscribeAll(*this);
    Close();
}

void GUIViewHUD::OnTick() {
    // Online, the predicted kick-off comes a moment before the confirmed one that closes this view.
    const sim::Gameplay* gameplay = Context()->GetGameplay();
    const bool isCounting = gameplay && gameplay->State() == sim::EGameplayState::Warmup;
    // Rounding up makes 2.1 seconds read 3, and keeps the 1 until the delay is used up.
    const std::string count =
        isCounting ? std::to_string(static_cast<int>(std::ceil(gameplay->Fields.Delay.AsFloat()))) : "";
    // The text on show serves as the memory of the last count, so no separate field is needed.
    if (count == _countdown->GetText()) return;
    _countdown->SetText(count);
    _countdown->Object().SetLocalScale(0.3F);
    tween::Scale(_countdown->Object(), 1, 0.35F).SetEase(Ease::OutBack);
}

}  // namespace korvalen
