/*
 * Opens while the match waits for players, either found so when the context arrives or not at all,
 * and closes on the completion event.
 */
#include "client/gui/match/gui_view_waiting_for_players.h"

#include <fmt/core.h>

#include "client/match/game_context.h"
#include "engine/ui/widgets/text.h"
#include "sim/entities/gameplay.h"

namespace korvalen {

void GUIViewWaitingForPlayers::OnSetContext() {
    Context()->GetEvents().Subscribe<sim::EventPlayersComplete>(*this, [this](const auto&) { Close(); });
    const sim::Gameplay* gameplay = Context()->GetGameplay();
    if (gameplay && gameplay->State() == sim::EGameplayState::WaitingForPlayers) Open();
}

void GUIViewWaitingForPlayers::OnClearContext() {
    Context()->GetEvents().UnsubscribeAll(*this);
    Close();
}

void GUIViewWaitingForPlayers::OnTick() {
    const sim::Gameplay* gameplay = Context()->GetGameplay();
    // The cast drops the fraction and 1 is added, so a delay of 2.4 reads 3 and 0.4 still reads 1.
    if (gameplay)
        _text->SetText(fmt::format("Waiting For Players {}", static_cast<int>(gameplay->Fields.Delay.AsFloat()) + 1));
}

}  // namespace korvalen
