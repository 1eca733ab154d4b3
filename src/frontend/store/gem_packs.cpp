/*
 * Reuses the handler of the menu's diamond plus button, then shows the reason.
 */
#include "frontend/store/gem_packs.h"

#include "frontend/menu/orvo_menu_manager.h"

namespace korvalen {

void SendToGemPacks() {
    OrvoMenuManager::Instance()->OnDiamondPlusButtonPressed();
    OrvoMenuManager::Instance()->ShowNotificationMessage("Not Enough Gem");
}

}  // namespace korvalen
