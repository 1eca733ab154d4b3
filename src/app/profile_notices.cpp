#include "app/profile_notices.h"

#include "client/gui/general/gui_view_message.h"
#include "client/shell/game.h"
#include "engine/scene/scene.h"
#include "profile/data/data_manager.h"

namespace korvalen {

ProfileNotices::ProfileNotices(DataManager& profile) {
    profile.onProblem.Subscribe(*this, [this](const std::string& problem) { _untold.push_back(problem); });
}

void ProfileNotices::Update() {
    if (_untold.empty()) return;
    const Game& game = GetScene().Services().Get<Game>();
    GUIViewMessage& message = *game.GUI().Find<GUIViewMessage>();
    if (!game.Ready() || game.Context() || message.IsOpen()) return;
    message.Open();
    message.SetMessage(_untold.front());
    _untold.pop_front();
}

}  // namespace korvalen
