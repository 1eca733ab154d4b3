/*
 * Registers itself as the home screen when it starts, then initialises the game; from then on,
 * each way home opens the developer menu.
 */
#include "app/developer_home.h"

#include "client/gui/developer/gui_view_menu.h"
#include "client/gui/general/gui_view_message.h"
#include "client/shell/game.h"
#include "engine/scene/scene.h"
#include "profile/data/data_manager.h"

namespace korvalen {

void DeveloperHome::Start() {
    DataManager& profile = *DataManager::Instance();
    if (profile.GetFirstOpen()) {
        profile.SetOpenCount();
    } else {
        profile.SetFirstOpen("Guest");
    }
    // Provided before Init, so that the game can already find its home screen while it
    // initialises.
    GetScene().Services().Provide<HomeScreen>(*this);
    GetScene().Services().Get<Game>().Init();
}

void DeveloperHome::OpenHome() {
    GetScene().Services().Get<GUIManager>().Open<GUIViewMenu>();
}

void DeveloperHome::OpenDeveloperLobby() {
    OpenHome();
    GetScene().Services().Get<GUIManager>().Open<GUIViewMessage>()->SetMessage("This game has no online matches yet.");
}

}  // namespace korvalen
