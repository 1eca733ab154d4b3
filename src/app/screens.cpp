/*
 * Adds the online game's screens to the GUI manager in one fixed list, whose order decides which
 * screen covers which. Other code looks the screens up by type, so a screen that is missing here
 * cannot be opened.
 */
#include "app/screens.h"

#include "client/gui/developer/gui_view_debug.h"
#include "client/gui/developer/gui_view_menu.h"
#include "client/gui/general/gui_view_dialog.h"
#include "client/gui/general/gui_view_loading.h"
#include "client/gui/general/gui_view_message.h"
#include "client/gui/match/gui_view_gameplay.h"
#include "client/gui/match/gui_view_hud.h"
#include "client/gui/match/gui_view_reconnecting.h"
#include "client/gui/match/gui_view_replay.h"
#include "client/gui/match/gui_view_rtt.h"
#include "client/gui/match/gui_view_waiting_for_players.h"
#include "client/gui/results/gui_view_game_finished.h"
#include "client/gui/results/gui_view_game_over.h"
#include "frontend/matchmaking/screens/gui_view_friendly_match.h"
#include "frontend/matchmaking/screens/gui_view_join_random_match.h"
#include "frontend/matchmaking/screens/gui_view_matchmaking.h"
#include "frontend/menu/orvo_menu_manager.h"

namespace korvalen {

void AddScreens(GUIManager& gui, GameInput& input) {
    // From back to front.
    gui.AddView<GUIViewGameplay>("GUIViewGameplay", input);
    // The match's own screens come first, so that the menus further down the list lie over them.
    gui.AddView<GUIViewHUD>("GUIViewHUD");
    gui.AddView<GUIViewWaitingForPlayers>("GUIViewWaitingForPlayers");
    gui.AddView<GUIViewReplay>("GUIViewReplay");
    gui.AddView<GUIViewRTT>("GUIViewRTT");
    gui.AddView<GUIViewGameFinished>("GUIViewGameFinished");
    gui.AddView<GUIViewGameOver>("GUIViewGameOver");
    gui.AddView<OrvoMenuManager>("OrvoMenuManager");
    gui.AddView<GUIViewJoinRandomMatch>("GUIViewJoinRandomMatch");
    gui.AddView<GUIViewFriendlyMatch>("GUIViewFriendlyMatch");
    gui.AddView<GUIViewMatchmaking>("GUIViewMatchmaking");
    // The developer's screens are added in every run, whether or not development mode is on;
    // adding them is separate from opening them.
    gui.AddView<GUIViewMenu>("GUIViewMenu");
    gui.AddView<GUIViewDebug>("GUIViewDebug");
    // Reconnecting and loading come after the menus, so that they cover whatever was open when
    // they appear.
    gui.AddView<GUIViewReconnecting>("GUIViewReconnecting");
    gui.AddView<GUIViewLoading>("GUIViewLoading");
    gui.AddView<GUIViewDialog>("GUIViewDialog");
    // Last, so that a message is readable over any other screen, loading included. The profile
    // notices and the developer home both rely on finding it.
    gui.AddView<GUIViewMessage>("GUIViewMessage");
}

}  // namespace korvalen
