/*
 * Shared endings for the menu views: into a match, or back to the home screen. StartMatchFrom
 * closes the view on success and otherwise hands over to AbandonFailedStart, which stops
 * matchmaking, resets the presence and reports the failure.
 */
#include "frontend/matchmaking/menu_flow.h"

#include "client/gui/general/gui_view_loading.h"
#include "client/gui/general/gui_view_message.h"
#include "client/shell/game.h"
#include "engine/scene/scene.h"
#include "frontend/matchmaking/matchmaking.h"
#include "services/backend/backend_manager.h"

namespace korvalen {

void SetPresence(const std::string& word) {
    if (const Handle<BackendManager>& backend = BackendManager::Instance()) backend->UpdateInGameStatus(word);
}

void ReportAndGoHome(GUIView& view, std::string_view message) {
    // The callback runs when the player acknowledges the message, by which time the view may be
    // gone. It therefore holds a handle and tests it, not a bare reference.
    view.Popup<GUIViewMessage>()->SetMessage(message, [view = Handle(view)] {
        if (view) GoHome(*view);
    });
}

void GoHome(GUIView& view) {
    view.Owner().Close<GUIViewLoading>();
    view.Close();
    view.GetScene().Services().Get<HomeScreen>().OpenHome();
}

void AbandonFailedStart(GUIView& view) {
    view.GetScene().Services().Get<Matchmaking>().Stop(true);
    SetPresence(presence::kMenu);
    ReportAndGoHome(view, "Failed to start match");
}

bool StartMatchFrom(GUIView& view, const GameInfo& gameInfo) {
    if (!view.GetGame().StartMatch(gameInfo)) {
        AbandonFailedStart(view);
        return false;
    }
    view.Close();
    return true;
}

}  // namespace korvalen
