/*
 * Queues texts about profile trouble and shows them one by one. Problems arrive by subscription at
 * any time, while Update adds at most one about the unsent changes and then waits for a moment to
 * open the message screen.
 */
#include "app/profile_notices.h"

#include "client/gui/general/gui_view_message.h"
#include "client/shell/game.h"
#include "engine/scene/scene.h"
#include "profile/data/data_manager.h"
#include "services/backend/backend_manager.h"

namespace korvalen {

ProfileNotices::ProfileNotices(DataManager& profile) {
    profile.onProblem.Subscribe(*this, [this](const std::string& problem) { _untold.push_back(problem); });
}

void ProfileNotices::Update() {
    // The exchange runs only once a backend exists, because && stops before it otherwise. So the
    // check waits for the backend and then happens a single time.
    if (const BackendManager* backend = BackendManager::Instance().Get();
        backend && !std::exchange(_isJournalChecked, true)) {
        if (const std::optional<Path> aside = backend->JournalSetAside()) {
            _untold.push_back(
                "Your progress that was not yet sent to the server could not be read, so it was lost. The "
                "old file was kept as " +
                aside->filename().string() + ".");
        }
    }
    if (_untold.empty()) return;
    const Game& game = GetScene().Services().Get<Game>();
    GUIViewMessage& message = *game.GUI().Find<GUIViewMessage>();
    // An open message blocks the next, so two queued texts are shown in turn, the second after the
    // player closes the first.
    if (!game.Ready() || game.Context() || message.IsOpen()) return;
    message.Open();
    message.SetMessage(_untold.front());
    _untold.pop_front();
}

}  // namespace korvalen
