/*
 * Fills the menu with its chest widgets and hands one ChestInfo popup to all the slots.
 */
#include "frontend/chests/chest_widgets.h"

#include "frontend/chests/chest_info.h"
#include "frontend/chests/chest_slot_display.h"
#include "frontend/chests/opening/chest_opening_panel.h"
#include "frontend/chests/recurring_chest_display.h"
#include "frontend/menu/orvo_menu_manager.h"
#include "profile/loot/loot_manager.h"

namespace korvalen {

void BuildChestWidgets(OrvoMenuManager& menu) {
    // Built before the slots, because each of them keeps a reference to it; the popup must
    // therefore live at least as long as they do.
    ChestInfo& chestInfo = ChestInfo::Build(*menu.popups);
    menu.onPanelsClosing.Subscribe(chestInfo, [&chestInfo] { chestInfo.Close(); });
    for (size_t index = 0; index < kChestSlotCount; ++index) {
        ChestSlotDisplay::Build(*menu.chestSlots_Panel, index, chestInfo);
    }
    FreeChestDisplay::Build(*menu.timedChests_Panel);
    GoalChestDisplay::Build(*menu.timedChests_Panel);
    ChestOpeningPanel::Build(menu);
}

}  // namespace korvalen
