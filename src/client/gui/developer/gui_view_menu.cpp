/*
 * Leads from the developer menu to the online lobby, a local match or the settings. The local
 * match and the settings work on the same RuntimeSetup instance, so what is edited there is what
 * the next local match is started with.
 */
#include "client/gui/developer/gui_view_menu.h"

#include "client/gui/developer/gui_view_debug.h"
#include "client/gui/general/gui_view_message.h"
#include "client/shell/front_end.h"
#include "client/shell/game.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "profile/data/data_manager.h"
#include "profile/setup/runtime_setup.h"

namespace korvalen {

void GUIViewMenu::OnQuickMatchClick() {
    Close();
    GetScene().Services().Get<HomeScreen>().OpenDeveloperLobby();
}

void GUIViewMenu::OnLocalMatchClick() {
    Close();
    RuntimeSetup& setup = *RuntimeSetup::Instance();
    setup.PlayerConfig().PlayerName = DataManager::Instance()->GetDisplayName();
    // A new seed for each start, stored in the shared setup before the match's info is built from
    // it.
    setup.GameConfig().Seed = GetScene().GetRandom().AnyInt();
    const GameInfo info{.GameMode = lockstep::GameMode::Local,
                        .GameConfig = setup.GameConfig(),
                        .GameID = "LocalGame",
                        .PlayerConfig = setup.PlayerConfig(),
                        .PlayerID = "LocalPlayer"};
    // The menu has closed already, so a refused start has to open it again before the message goes
    // up.
    if (GetGame().StartMatch(info)) return;
    Open();
    Popup<GUIViewMessage>()->SetMessage("These settings do not make a match.");
}

void GUIViewMenu::OnDebugButtonClick() {
    // Switch opens the view first, which fills its lists, and only then can SetData select values
    // in them.
    Switch<GUIViewDebug>()->SetData(*RuntimeSetup::Instance());
}

}  // namespace korvalen
