/*
 * Opens when the match reports its finish, waits 2.5 seconds of real time and switches to
 * GUIViewGameOver. Clearing the context ends the subscription and closes the view.
 */
#include "client/gui/results/gui_view_game_finished.h"

#include "client/gui/results/gui_view_game_over.h"
#include "client/match/game_context.h"

namespace korvalen {

void GUIViewGameFinished::OnSetContext() {
    Context()->GetEvents().Subscribe<sim::EventGameplayFinished>(*this, [this](const auto&) { Open(); });
}

void GUIViewGameFinished::OnClearContext() {
    Context()->GetEvents().UnsubscribeAll(*this);
    Close();
}

Routine GUIViewGameFinished::HandOver() {
    co_await WaitRealtime(2.5F);
    Switch<GUIViewGameOver>();
}

}  // namespace korvalen
